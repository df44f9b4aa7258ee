/*
 * Sets up the process-wide logger and prepares values for its key=value lines. initServerLog must
 * run before the first event, because the spdlog calls go through the default logger it replaces.
 */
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

std::string redactDatabaseUrl(std::string_view url) {
    static const std::regex userPassword(R"(^([a-zA-Z][a-zA-Z0-9+.-]*://[^/:@]*):[^/@]*@)");
    static const std::regex passwordParam(R"(([?&]password=)[^&]*)");
    std::string s = std::regex_replace(std::string(url), userPassword, "$1:****@");
    return std::regex_replace(s, passwordParam, "$1****");
}

}  // namespace scoreserver
