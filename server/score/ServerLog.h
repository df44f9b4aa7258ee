#pragma once
// Structured log lines on stderr, one event per line as key=value pairs:
//   ts=2024-05-17T10:00:00.123Z level=info event=listening address=127.0.0.1:8780
// Values are quoted when needed. Player identifiers, the hash key and database
// passwords never reach a log line.
#include <spdlog/common.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace scoreserver {

void initServerLog(const std::string& level);

std::string logValue(std::string_view v);

// Lines that may repeat by the thousand (a database outage, a hostile client):
// at most `linesPerSecond` a second under each key; the next line written
// tells how many were held back ("suppressed=N"). Thread-safe.
class ThrottledLog {
public:
    using Clock = std::chrono::steady_clock;

    explicit ThrottledLog(int linesPerSecond) : linesPerSecond_(linesPerSecond) {}
    // The line to write now, or nothing when it is held back.
    std::optional<std::string> admit(std::string_view key, std::string_view line, Clock::time_point now = Clock::now());
    void write(spdlog::level::level_enum level, std::string_view key, std::string_view line);

    static constexpr size_t kMaxKeys = 1024;

private:
    struct Window {
        Clock::time_point start;
        int written = 0;
        uint64_t suppressed = 0;
    };
    int linesPerSecond_;
    std::mutex mutex_;
    std::unordered_map<std::string, Window> windows_;
};

// The server's one throttle, keyed by event (and reason).
ThrottledLog& throttledLog();

// The address with any password replaced by "****" (user:pw@host and password=...).
std::string redactDatabaseUrl(std::string_view url);

}  // namespace scoreserver
