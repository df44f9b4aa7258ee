#pragma once
// Engine-wide logging: stderr plus, once a data folder is known, a log file in it.
#include <spdlog/spdlog.h>

#include <filesystem>

namespace engine {

// Installs the stderr sink (and the file sink when `logFile` is not empty).
void initLogging(const std::filesystem::path& logFile, bool verbose = false);

template <class... A>
void logInfo(spdlog::format_string_t<A...> fmt, A&&... args) { spdlog::info(fmt, std::forward<A>(args)...); }
template <class... A>
void logWarn(spdlog::format_string_t<A...> fmt, A&&... args) { spdlog::warn(fmt, std::forward<A>(args)...); }
template <class... A>
void logError(spdlog::format_string_t<A...> fmt, A&&... args) { spdlog::error(fmt, std::forward<A>(args)...); }
template <class... A>
void logDebug(spdlog::format_string_t<A...> fmt, A&&... args) { spdlog::debug(fmt, std::forward<A>(args)...); }

}  // namespace engine
