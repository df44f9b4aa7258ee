#pragma once
// Engine-wide logging: stderr plus, once a data folder is known, a log file in it.
// Only the format checking shows here; the logger behind it stays in Log.cpp.
#include <fmt/core.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error, Off };

// Installs the stderr sink (and the file sink when `logFile` is not empty).
void initLogging(const std::filesystem::path& logFile, bool verbose = false);
// Lines below `level` are dropped (benchmarks quieten the log with Warn).
void setLogLevel(LogLevel level);
bool logEnabled(LogLevel level);
void logFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... A>
void logAt(LogLevel level, fmt::format_string<A...> format, A&&... args) {
    if (logEnabled(level)) logFormatted(level, format, fmt::make_format_args(args...));
}
template <class... A>
void logInfo(fmt::format_string<A...> format, A&&... args) { logAt(LogLevel::Info, format, std::forward<A>(args)...); }
template <class... A>
void logWarn(fmt::format_string<A...> format, A&&... args) { logAt(LogLevel::Warn, format, std::forward<A>(args)...); }
template <class... A>
void logError(fmt::format_string<A...> format, A&&... args) { logAt(LogLevel::Error, format, std::forward<A>(args)...); }
template <class... A>
void logDebug(fmt::format_string<A...> format, A&&... args) { logAt(LogLevel::Debug, format, std::forward<A>(args)...); }

// Copies every line logged while it lives (tests read what was logged).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string text() const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
