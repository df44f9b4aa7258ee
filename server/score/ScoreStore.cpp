#include "ScoreStore.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "PostgresStore.h"
#include "ServerSettings.h"
#include "SqliteStore.h"

namespace scoreserver {

namespace {
constexpr std::array<ScoreTable, 1> kTables = {{{"useQuindle", "players_quindle"}}};

bool startsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
}  // namespace

std::span<const ScoreTable> scoreTables() { return kTables; }

// The match is exact, case included. An unknown key gives null, which callers must test before
// use.
const ScoreTable* findScoreTable(std::string_view key) {
    for (const ScoreTable& t : kTables)
        if (t.key == key) return &t;
    return nullptr;
}

std::unique_ptr<ScoreStore> openStore(const ServerSettings& settings) {
    const std::string& url = settings.database;
    if (startsWith(url, "postgresql://") || startsWith(url, "postgres://"))
        return std::make_unique<PostgresStore>(url, settings.databasePoolSize);
    std::filesystem::path file;
    if (url.empty() || url == "sqlite")
        file = std::filesystem::path(settings.dataDir) / "scores.sqlite3";
    else if (startsWith(url, "sqlite:"))
        file = std::filesystem::path(settings.dataDir) / url.substr(7);  // an absolute path stays absolute
    else
        throw std::runtime_error("--database must be postgresql://..., sqlite:FILE or empty for SQLite in the data folder");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) throw std::runtime_error("cannot create the data folder " + file.parent_path().string() + ": " + ec.message());
    // A reading connection of SQLite costs little: one for each front thread, so a list never
    // waits for a free one.
    const int readers = std::max(settings.databasePoolSize, settings.workerThreads);
    return std::make_unique<SqliteStore>(file, settings.sqliteSynchronous == "full", readers);
}

}  // namespace scoreserver
