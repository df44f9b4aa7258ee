#pragma once
// The server's settings: built-in defaults, then the settings file (--config,
// a JSON object), then QUINDLE_SCORE_* environment variables, then the command
// line. Secrets (idHashKey, a database password) are never logged.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace scoreserver {

inline constexpr const char* kDefaultIdHashKey = "quindle-score-server-default-key";

struct ServerSettings {
    std::string listen;                 // HOST:PORT (port 0: any free port)
    std::string dataDir;
    std::string database;               // "" = SQLite file in dataDir; "sqlite:PATH"; "postgresql://..."
    std::string idHashKey = kDefaultIdHashKey;
    int workerThreads = 64;             // threads that run requests; open connections wait in the front without one
    int64_t maxBodyBytes = 4096;
    int64_t maxFieldBytes = 256;
    int nameMaxChars = 24;
    int64_t maxScore = 2'000'000'000;
    int64_t maxResultDelta = 100;       // per post, for each of win, lose and fail
    double rateLimitPerSecond = 10;     // per client address; 0 turns the limit off
    double rateLimitBurst = 30;
    std::string catalogueFile;          // "" = the built-in catalogue
    std::string remoteSettingsFile;     // "" = the built-in remote settings
    std::string logLevel = "info";      // debug adds one line per request
    std::string sqliteSynchronous = "normal";  // "normal" survives a crash of the server, "full" also a power cut
    int databasePoolSize = 8;           // reading connections
    int listCacheMillis = 1000;         // longest a list reply is reused; 0 turns the cache off
    int keepAliveSeconds = 5;           // idle time between requests on one connection
    int keepAliveMaxRequests = 1000;
    int readTimeoutSeconds = 5;         // longest a reply waits for the client to take it
    int headerTimeoutMillis = 5000;     // a request's line and headers, from their first byte
    int bodyTimeoutMillis = 5000;       // its body, from the end of the headers
    int64_t maxHeaderBytes = 8192;      // larger: 431
    int maxHeaderCount = 100;           // more: 431
    int maxConnectionsPerAddress = 32;  // open at once from one client address; 0: no cap
    int maxConnections = 10000;         // open at once in all
    bool ceilingRoute = false;          // benchmarks only: POST /ceiling answers "Done" without any work
    int64_t goalDayOffset = 0;          // tests only: the daily goals are those of today plus this many days

    std::string host() const;
    int port() const;
};

struct SettingsOutcome {
    std::optional<ServerSettings> settings;  // nothing: exit with exitCode after printing message
    int exitCode = 0;
    std::string message;
};

using Environment = std::function<const char*(const char*)>;

// `args` includes the program name first.
SettingsOutcome parseSettings(const std::vector<std::string>& args, const Environment& env);

// Checks ranges and the listen address; the first problem found, or nothing.
std::optional<std::string> checkSettings(const ServerSettings& s);

// The environment variable of a settings key: idHashKey -> QUINDLE_SCORE_ID_HASH_KEY.
std::string environmentName(const std::string& key);

}  // namespace scoreserver
