#include "ServerLog.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <regex>

namespace scoreserver {

void initServerLog(const std::string& level) {
    auto logger = std::make_shared<spdlog::logger>("score", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    // The literal Z claims UTC, so the pattern needs pattern_time_type::utc; spdlog's default is
    // local time.
    logger->set_pattern("ts=%Y-%m-%dT%H:%M:%S.%eZ level=%l %v", spdlog::pattern_time_type::utc);
    logger->set_level(spdlog::level::from_str(level));
    logger->flush_on(spdlog::level::info);
    spdlog::set_default_logger(logger);
}

std::string logValue(std::string_view v) {
    bool plain = !v.empty();
    std::string out;
    for (unsigned char c : v) {
        // Control characters are dropped, so a line break inside a value cannot start a new log
        // line.
        if (c < 0x20 || c == 0x7F) continue;
        if (c == ' ' || c == '"' || c == '=' || c == '\\') plain = false;
        if (c == '"' || c == '\\') out += '\\';
        out += static_cast<char>(c);
    }
    // An empty value is written as "" so the key still has something after it. A value with a
    // space, quote, equals sign or backslash is quoted: a b"c becomes "a b\"c".
    return plain ? out : "\"" + out + "\"";
}

std::optional<std::string> ThrottledLog::admit(std::string_view key, std::string_view line, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    if (windows_.size() >= kMaxKeys && !windows_.count(std::string(key))) windows_.clear();
    Window& w = windows_[std::string(key)];
    if (now - w.start >= std::chrono::seconds(1)) {
        w.start = now;
        w.written = 0;
    }
    if (w.written >= linesPerSecond_) {
        ++w.suppressed;
        return std::nullopt;
    }
    ++w.written;
    std::string out(line);
    if (w.suppressed > 0) out += " suppressed=" + std::to_string(std::exchange(w.suppressed, 0));
    return out;
}

void ThrottledLog::write(spdlog::level::level_enum level, std::string_view key, std::string_view line) {
    if (!spdlog::should_log(level)) return;
    if (auto out = admit(key, line)) spdlog::log(level, "{}", *out);
}

ThrottledLog& throttledLog() {
    static ThrottledLog log(5);
    return log;
}

std::string redactDatabaseUrl(std::string_view url) {
    static const std::regex userPassword(R"(^([a-zA-Z][a-zA-Z0-9+.-]*://[^/:@]*):[^/@]*@)");
    static const std::regex passwordParam(R"(([?&]password=)[^&]*)");
    std::string s = std::regex_replace(std::string(url), userPassword, "$1:****@");
    return std::regex_replace(s, passwordParam, "$1****");
}

}  // namespace scoreserver
