#pragma once
// Structured log lines on stderr, one event per line as key=value pairs:
//   ts=2024-05-17T10:00:00.123Z level=info event=listening address=127.0.0.1:8780
// Values are quoted when needed. Player identifiers, the hash key and database
// passwords never reach a log line.
#include <string>
#include <string_view>

namespace scoreserver {

void initServerLog(const std::string& level);

std::string logValue(std::string_view v);

// The address with any password replaced by "****" (user:pw@host and password=...).
std::string redactDatabaseUrl(std::string_view url);

}  // namespace scoreserver
