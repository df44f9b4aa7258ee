/*
 * Routes the engine's log calls to spdlog's default logger, which initLogging builds and installs.
 * The header's templates test the level first, so a dropped line is never formatted. A capture
 * adds an in-memory sink to whichever logger is the default at that moment, so initLogging must
 * not run during a capture's life.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <mutex>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {
namespace {

spdlog::level::level_enum toSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warn: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Off: break;
    }
    return spdlog::level::off;
}

}  // namespace

void initLogging(const std::filesystem::path& logFile, bool verbose) {
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!logFile.empty()) {
        try {
            std::filesystem::create_directories(logFile.parent_path());
            // The true truncates the file, so each call starts an empty log.
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFile.string(), true));
        } catch (const std::exception& e) {
            // The new logger is not installed yet, so the message goes straight to stderr.
            fprintf(stderr, "cannot open log file %s: %s; logging to stderr only\n", logFile.c_str(), e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("quindle", sinks.begin(), sinks.end());
    logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    logger->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

void setLogLevel(LogLevel level) { spdlog::set_level(toSpdlog(level)); }

bool logEnabled(LogLevel level) { return spdlog::default_logger_raw()->should_log(toSpdlog(level)); }

void logFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer line;
    fmt::vformat_to(std::back_inserter(line), format, args);
    // The finished line is passed as plain text, so braces in it are not read as placeholders
    // again.
    spdlog::default_logger_raw()->log(toSpdlog(level), spdlog::string_view_t(line.data(), line.size()));
}

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::string text;
    std::string copy() {
        // base_sink holds mutex_ while it calls sink_it_, so this lock keeps the copy from meeting
        // an append in progress.
        std::lock_guard<std::mutex> lock(mutex_);
        return text;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // payload is the bare message, so the captured text carries no time or level.
        text.append(msg.payload.data(), msg.payload.size());
        text += '\n';
    }
    void flush_() override {}
};

// The logger's sink list has no lock: no other thread may log while a capture is added or removed.
LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { spdlog::default_logger()->sinks().push_back(sink_); }

LogCapture::~LogCapture() {
    auto& sinks = spdlog::default_logger()->sinks();
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

std::string LogCapture::text() const { return sink_->copy(); }

}  // namespace engine
