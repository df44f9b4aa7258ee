#pragma once
// Players in one SQLite file in WAL mode: one writing connection, used by the
// post queue's single writer, a pool of reading connections for the lists,
// which never wait for a write, and a checkpointing thread, so that the
// writer never waits for the disk to sync while it copies the log back.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <unordered_map>

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <SQLiteCpp/Database.h>

#include "ConnectionPool.h"
#include "LoggedStore.h"
#include "ScoreStore.h"

namespace scoreserver {

class SqliteStore : public ScoreStore, public LoggedStore {
public:
    // Creates the file and its schema when missing, migrates an older schema.
    SqliteStore(const std::filesystem::path& file, bool fullSync, int readers);
    ~SqliteStore() override;  // a last checkpoint leaves one tidy file

    std::string_view engineName() const override { return "sqlite"; }
    void applyPosts(const ScoreTable& table, std::span<const PlayerPost> posts) override;
    std::vector<ListRow> topList(const ListQuery& query) override;
    bool healthy() override;
    std::optional<InstallKey> installKey(const ScoreTable& table, const std::string& idHash) override;
    std::optional<PlayerStanding> standing(const ScoreTable& table, const std::string& idHash) override;
    std::vector<ListRow> playersByPrefix(const ScoreTable& table, std::span<const std::string> prefixes) override;

    uint64_t appliedLogSeq() override;
    void applyLogged(std::span<const TablePosts> batches, uint64_t throughSeq) override;
    std::filesystem::path postLogFolder() const override;
    bool syncedCommits() const override { return fullSync_; }

    // 2: the post log's applied number; 3: install keys.
    static constexpr int kSchemaVersion = 3;
    // The log is emptied by the writer once it holds this many pages (64 MiB):
    // the background checkpoints copy pages back, but only a pause of the
    // writer lets the log start over.
    static constexpr int kWalResetPages = 16384;

private:
    std::unique_ptr<SQLite::Database> open(bool write) const;
    void migrate();
    // Inside the caller's transaction, under writeMutex_.
    void writePosts(const ScoreTable& table, std::span<const PlayerPost> posts);
    void endWrite(SQLite::Transaction& t);
    void checkpointEvery(std::chrono::milliseconds period);

    std::filesystem::path file_;
    bool fullSync_;
    std::mutex writeMutex_;
    std::unique_ptr<SQLite::Database> writer_;
    struct PlayerStatements;  // one table's, kept prepared
    PlayerStatements& statements(const ScoreTable& table);
    std::unordered_map<std::string_view, std::unique_ptr<PlayerStatements>> statements_;
    // A reading connection and the statements it has prepared, by their text.
    struct Reader {
        std::unique_ptr<SQLite::Database> db;
        std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> prepared;
        SQLite::Statement& statement(const std::string& sql);  // reset, ready for new parameters
    };
    ConnectionPool<Reader> readers_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool stopping_ = false;
    std::thread checkpointer_;
    int walPages_ = 0;  // pages in the log after the last commit
};

}  // namespace scoreserver
