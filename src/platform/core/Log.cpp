/*
 * Builds the process-wide spdlog logger from a stderr sink and, when a path is given, a file sink,
 * then installs it as the default that the logging helpers write through. A file that cannot be
 * opened costs only that sink.
 */
#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {

void initLogging(const std::filesystem::path& logFile, bool verbose) {
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!logFile.empty()) {
        try {
            std::filesystem::create_directories(logFile.parent_path());
            // The true argument truncates, so an earlier run's log is replaced.
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFile.string(), true));
        } catch (const std::exception& e) {
            fprintf(stderr, "cannot open log file %s: %s; logging to stderr only\n", logFile.c_str(), e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("quindle", sinks.begin(), sinks.end());
    logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    logger->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
    // Warnings and errors reach the file at once, even if the process dies soon after.
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

}  // namespace engine
