#pragma once
// Players in one SQLite file in WAL mode: one writing connection, used by the
// post queue's single writer, and a pool of reading connections for the lists,
// which never wait for a write.
#include <filesystem>
#include <mutex>

#include <SQLiteCpp/Database.h>

#include "ConnectionPool.h"
#include "ScoreStore.h"

namespace scoreserver {

class SqliteStore : public ScoreStore {
public:
    // Creates the file and its schema when missing, migrates an older schema.
    SqliteStore(const std::filesystem::path& file, bool fullSync, int readers);

    std::string_view engineName() const override { return "sqlite"; }
    void applyPosts(const ScoreTable& table, std::span<const PlayerPost> posts) override;
    std::vector<ListRow> topList(const ListQuery& query) override;
    bool healthy() override;

    static constexpr int kSchemaVersion = 1;

private:
    std::unique_ptr<SQLite::Database> open(bool write) const;
    void migrate();

    std::filesystem::path file_;
    bool fullSync_;
    std::mutex writeMutex_;
    std::unique_ptr<SQLite::Database> writer_;
    ConnectionPool<SQLite::Database> readers_;
};

}  // namespace scoreserver
