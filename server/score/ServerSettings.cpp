#include "ServerSettings.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <sstream>
#include <type_traits>

namespace scoreserver {

namespace {
using Json = nlohmann::json;

struct Entry {
    const char* key;
    std::function<bool(ServerSettings&, const Json&)> fromJson;
    std::function<bool(ServerSettings&, const std::string&)> fromText;
    std::function<Json(const ServerSettings&)> toJson;
};

// Reads a setting from plain text, as environment values arrive. On failure out keeps its old
// value. The port in "listen" is read with it too.
template <class T>
bool parseText(const std::string& text, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        out = text;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        // The comma assigns first and then returns true. Other spellings, such as "yes" or "TRUE",
        // are refused.
        if (text == "true" || text == "1") return out = true, true;
        if (text == "false" || text == "0") return out = false, true;
        return false;
    } else {
        T v{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        // from_chars stops at the first character it cannot use, so "12x" ends early and is
        // refused by the end test. Empty text and numbers too large for T set ec.
        if (ec != std::errc() || end != text.data() + text.size()) return false;
        out = v;
        return true;
    }
}

// Stricter than parseText, since JSON has its own kinds: "8" in quotes is no number, and 1 is no
// bool.
template <class T>
bool parseJson(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        // This branch must stay ahead of the integral one, because bool is an integral type too.
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        // 8.0 is refused for a whole-number field, as JSON reads it as floating point.
        if (!j.is_number_integer()) return false;
        out = j.get<T>();
    } else {
        // A floating-point field takes both 5 and 5.5.
        if (!j.is_number()) return false;
        out = j.get<T>();
    }
    return true;
}

template <class T>
Entry entry(const char* key, T ServerSettings::*field) {
    return {key, [field](ServerSettings& s, const Json& j) { return parseJson(j, s.*field); },
            [field](ServerSettings& s, const std::string& t) { return parseText(t, s.*field); },
            [field](const ServerSettings& s) { return Json(s.*field); }};
}

const std::vector<Entry>& entries() {
    static const std::vector<Entry> all = {
        entry("listen", &ServerSettings::listen),
        entry("dataDir", &ServerSettings::dataDir),
        entry("database", &ServerSettings::database),
        entry("idHashKey", &ServerSettings::idHashKey),
        entry("workerThreads", &ServerSettings::workerThreads),
        entry("maxBodyBytes", &ServerSettings::maxBodyBytes),
        entry("maxFieldBytes", &ServerSettings::maxFieldBytes),
        entry("nameMaxChars", &ServerSettings::nameMaxChars),
        entry("maxScore", &ServerSettings::maxScore),
        entry("maxResultDelta", &ServerSettings::maxResultDelta),
        entry("rateLimitPerSecond", &ServerSettings::rateLimitPerSecond),
        entry("rateLimitBurst", &ServerSettings::rateLimitBurst),
        entry("catalogueFile", &ServerSettings::catalogueFile),
        entry("remoteSettingsFile", &ServerSettings::remoteSettingsFile),
        entry("logLevel", &ServerSettings::logLevel),
        entry("sqliteSynchronous", &ServerSettings::sqliteSynchronous),
        entry("databasePoolSize", &ServerSettings::databasePoolSize),
        entry("listCacheMillis", &ServerSettings::listCacheMillis),
        entry("keepAliveSeconds", &ServerSettings::keepAliveSeconds),
        entry("keepAliveMaxRequests", &ServerSettings::keepAliveMaxRequests),
        entry("readTimeoutSeconds", &ServerSettings::readTimeoutSeconds),
        entry("headerTimeoutMillis", &ServerSettings::headerTimeoutMillis),
        entry("bodyTimeoutMillis", &ServerSettings::bodyTimeoutMillis),
        entry("maxHeaderBytes", &ServerSettings::maxHeaderBytes),
        entry("maxHeaderCount", &ServerSettings::maxHeaderCount),
        entry("maxConnectionsPerAddress", &ServerSettings::maxConnectionsPerAddress),
        entry("maxConnections", &ServerSettings::maxConnections),
        entry("ceilingRoute", &ServerSettings::ceilingRoute),
        entry("goalDayOffset", &ServerSettings::goalDayOffset),
    };
    return all;
}

// Stops at the first problem, when s may already hold some of the file's values; the caller must
// then drop s, as parseSettings does.
std::optional<std::string> applyFile(ServerSettings& s, const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot read the settings file " + path;
    std::stringstream text;
    text << in.rdbuf();
    Json j = Json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return "settings file " + path + " is not a JSON object";
    for (auto& [key, value] : j.items()) {
        auto it = std::find_if(entries().begin(), entries().end(), [&](const Entry& e) { return key == e.key; });
        // Refusing unknown keys makes a misspelt setting fail at start, where it would otherwise
        // leave the default in force unnoticed.
        if (it == entries().end()) return "settings file " + path + ": unknown setting '" + key + "'";
        if (!it->fromJson(s, value)) return "settings file " + path + ": '" + key + "' has the wrong type";
    }
    return std::nullopt;
}

// env returns null for a variable that is not set, which leaves the field alone. A variable set to
// "" still counts: it empties a text setting and is an error for a number or a bool.
std::optional<std::string> applyEnvironment(ServerSettings& s, const Environment& env) {
    for (const Entry& e : entries()) {
        std::string name = environmentName(e.key);
        const char* value = env(name.c_str());
        if (value && !e.fromText(s, value)) return "environment " + name + " is not a valid value";
    }
    return std::nullopt;
}

std::string settingsHelp() {
    const ServerSettings defaults;
    std::string text =
        "Files:\n"
        "The --config file is a JSON object of the settings below, by key; each can also be given in the\n"
        "environment variable beside it. Later sources win: defaults, the file, the environment, the\n"
        "command line. Key (environment variable) and default:\n";
    for (const Entry& e : entries()) {
        // The built-in key is no default to keep, so it is not shown.
        Json value = e.toJson(defaults);
        std::string shown = e.key == std::string_view("idHashKey")                 ? "built in (set your own)"
                            : value.is_string() && value.get<std::string>().empty() ? "none"
                                                                                    : value.dump();
        std::string tag = "  " + std::string(e.key) + " (" + environmentName(e.key) + ")";
        text += tag + std::string(tag.size() < 60 ? 60 - tag.size() : 2, ' ') + shown + "\n";
    }
    return text;
}
}  // namespace

std::string environmentName(const std::string& key) {
    std::string name = "QUINDLE_SCORE_";
    for (char c : key) {
        // An underscore goes before each capital: "idHashKey" becomes QUINDLE_SCORE_ID_HASH_KEY.
        // The casts are needed because isupper and toupper are undefined for negative char values.
        if (std::isupper(static_cast<unsigned char>(c))) name += '_';
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

// Splits at the last colon, since an IPv6 address has colons of its own: "[::1]:8080" gives "::1",
// without the brackets. Text with no colon is returned whole.
std::string ServerSettings::host() const {
    size_t colon = listen.rfind(':');
    std::string h = colon == std::string::npos ? listen : listen.substr(0, colon);
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    return h;
}

// Gives -1 when there is no colon or no whole number after it. The range is not tested here;
// checkSettings does that.
int ServerSettings::port() const {
    size_t colon = listen.rfind(':');
    int p = -1;
    if (colon == std::string::npos || !parseText(listen.substr(colon + 1), p)) return -1;
    return p;
}

std::optional<std::string> checkSettings(const ServerSettings& s) {
    if (s.listen.empty()) return "--listen HOST:PORT is required";
    if (s.host().empty() || s.port() < 0 || s.port() > 65535) return "--listen must be HOST:PORT, not '" + s.listen + "'";
    if (s.dataDir.empty()) return "--data-dir DIR is required";
    if (s.idHashKey.size() < 16) return "idHashKey must be at least 16 characters";
    if (s.workerThreads < 1 || s.workerThreads > 4096) return "workerThreads must be 1 to 4096";
    if (s.maxBodyBytes < 256 || s.maxBodyBytes > (1 << 20)) return "maxBodyBytes must be 256 to 1048576";
    if (s.maxFieldBytes < 16 || s.maxFieldBytes > s.maxBodyBytes) return "maxFieldBytes must be 16 to maxBodyBytes";
    if (s.nameMaxChars < 1 || s.nameMaxChars > 200) return "nameMaxChars must be 1 to 200";
    if (s.maxScore < 1 || s.maxScore > 9'000'000'000'000'000'000) return "maxScore must be positive";
    if (s.maxResultDelta < 0 || s.maxResultDelta > 1'000'000) return "maxResultDelta must be 0 to 1000000";
    if (s.rateLimitPerSecond < 0 || s.rateLimitBurst < 1) return "rateLimitPerSecond must be >= 0, rateLimitBurst >= 1";
    if (s.logLevel != "debug" && s.logLevel != "info" && s.logLevel != "warn" && s.logLevel != "error")
        return "logLevel must be debug, info, warn or error";
    if (s.sqliteSynchronous != "normal" && s.sqliteSynchronous != "full")
        return "sqliteSynchronous must be normal or full";
    if (s.databasePoolSize < 1 || s.databasePoolSize > 256) return "databasePoolSize must be 1 to 256";
    if (s.listCacheMillis < 0 || s.listCacheMillis > 60'000) return "listCacheMillis must be 0 to 60000";
    if (s.keepAliveSeconds < 1 || s.keepAliveMaxRequests < 1 || s.readTimeoutSeconds < 1)
        return "keepAliveSeconds, keepAliveMaxRequests and readTimeoutSeconds must be positive";
    if (s.headerTimeoutMillis < 10 || s.bodyTimeoutMillis < 10 || s.headerTimeoutMillis > 600'000 ||
        s.bodyTimeoutMillis > 600'000)
        return "headerTimeoutMillis and bodyTimeoutMillis must be 10 to 600000";
    if (s.maxHeaderBytes < 256 || s.maxHeaderBytes > (1 << 20)) return "maxHeaderBytes must be 256 to 1048576";
    if (s.maxHeaderCount < 1 || s.maxHeaderCount > 10'000) return "maxHeaderCount must be 1 to 10000";
    if (s.maxConnectionsPerAddress < 0) return "maxConnectionsPerAddress must be 0 (no cap) or more";
    if (s.maxConnections < 1 || s.maxConnections > 1'000'000) return "maxConnections must be 1 to 1000000";
    if (s.goalDayOffset < -100'000 || s.goalDayOffset > 100'000) return "goalDayOffset must be -100000 to 100000";
    return std::nullopt;
}

SettingsOutcome parseSettings(const std::vector<std::string>& args, const Environment& env) {
    CLI::App app{"quindle-server: the score server of the game (top lists, score posts, daily goals, remote settings)"};
    std::string listen, dataDir, database, config;
    app.add_option("--listen", listen, "address to listen on, HOST:PORT (port 0: any free port)");
    app.add_option("--data-dir", dataDir, "folder of the SQLite database");
    app.add_option("--database", database, "postgresql://... to use PostgreSQL; default: SQLite in the data folder");
    app.add_option("--config", config, "settings file (a JSON object of the settings below)");
    app.footer(settingsHelp() +
               "\n*Signals*\n"
               "SIGTERM or SIGINT stops the server: requests in progress are answered and queued posts are\n"
               "stored first.\n\n"
               "*Exit status*\n"
               "0 after a signal, 1 when the database cannot be opened, a file is invalid or the address\n"
               "cannot be bound, 2 for a bad command line or setting. Logs go to standard error as\n"
               "key=value lines (ts, level, event, ...).\n");
    std::vector<std::string> reversed(args.rbegin(), args.rend() - 1);
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, err;
        int code = app.exit(e, out, err);
        return {std::nullopt, code, out.str() + err.str()};
    }
    ServerSettings s;
    if (!config.empty())
        if (auto problem = applyFile(s, config)) return {std::nullopt, 2, *problem + "\n"};
    if (auto problem = applyEnvironment(s, env)) return {std::nullopt, 2, *problem + "\n"};
    if (!listen.empty()) s.listen = listen;
    if (!dataDir.empty()) s.dataDir = dataDir;
    if (!database.empty()) s.database = database;
    if (auto problem = checkSettings(s)) return {std::nullopt, 2, *problem + " (see --help)\n"};
    return {s, 0, {}};
}

}  // namespace scoreserver
