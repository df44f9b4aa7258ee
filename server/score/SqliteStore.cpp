/*
 * Applies player posts to the score tables of one SQLite file and answers the list, standing and
 * key lookups from it. A batch of posts runs in one transaction on writer_ under writeMutex_:
 * writePosts reads each player's row, merges the post into it and picks an insert or the narrowest
 * update, then endWrite commits and may empty the log. A read borrows a Reader, runs a statement
 * that Reader keeps prepared, and resets it once the rows are copied out. SQLite errors in these
 * calls reach the caller as std::runtime_error.
 */
#include "SqliteStore.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <sqlite3.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "ServerLog.h"
#include "StandingSql.h"
#include "StoreSql.h"

namespace scoreserver {

namespace {
constexpr int kBusyTimeoutMs = 5000;
constexpr auto kCheckpointPeriod = std::chrono::milliseconds(500);
}  // namespace

SqliteStore::SqliteStore(const std::filesystem::path& file, bool fullSync, int readers)
    : file_(file), fullSync_(fullSync) {
    try {
        writer_ = open(true);
        sqlite3_wal_hook(writer_->getHandle(), [](void* self, sqlite3*, const char*, int pages) {
            static_cast<SqliteStore*>(self)->walPages_ = pages;
            return SQLITE_OK;
        }, this);
        migrate();
        // The readers come after the writer because a read-only connection cannot create a missing
        // file.
        for (int i = 0; i < readers; ++i) readers_.add(std::make_unique<Reader>(Reader{open(false), {}}));
        // The thread starts last: if an earlier step throws, no joinable std::thread is left to be
        // destroyed, which would terminate the process.
        checkpointer_ = std::thread([this] { checkpointEvery(kCheckpointPeriod); });
    } catch (const SQLite::Exception& e) {
        throw std::runtime_error("cannot open the SQLite database " + file.string() + ": " + e.what());
    }
}

SqliteStore::~SqliteStore() {
    {
        // Setting the flag under the mutex keeps the wake-up from falling between the thread's
        // check of stopping_ and its sleep, where it would go unnoticed for a whole period.
        std::lock_guard lock(checkpointMutex_);
        stopping_ = true;
    }
    checkpointWake_.notify_one();
    if (checkpointer_.joinable()) checkpointer_.join();
    try {
        std::lock_guard lock(writeMutex_);
        writer_->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const SQLite::Exception& e) {
        spdlog::warn("event=checkpoint_failed engine=sqlite error=\"{}\"", e.what());
    }
}

void SqliteStore::checkpointEvery(std::chrono::milliseconds period) {
    try {
        auto db = open(true);
        std::unique_lock lock(checkpointMutex_);
        while (!checkpointWake_.wait_for(lock, period, [&] { return stopping_; })) {
            // The mutex is free during the disk work, so the destructor can set stopping_ at once.
            // A notification sent meanwhile is not lost, because wait_for tests the flag before it
            // sleeps.
            lock.unlock();
            db->exec("PRAGMA wal_checkpoint(PASSIVE)");
            lock.lock();
        }
    } catch (const SQLite::Exception& e) {
        spdlog::error("event=checkpoint_failed engine=sqlite error=\"{}\"", e.what());
    }
}

std::unique_ptr<SQLite::Database> SqliteStore::open(bool write) const {
    int flags = write ? SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE : SQLite::OPEN_READONLY;
    auto db = std::make_unique<SQLite::Database>(file_.string(), flags, kBusyTimeoutMs);
    if (write) {
        // The journal mode is recorded in the file, so the readers find it there. The other
        // settings below belong to this connection alone.
        db->exec("PRAGMA journal_mode = WAL");
        // In WAL mode "normal" loses nothing on a crash of the process, only on a power cut.
        db->exec(fullSync_ ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
        db->exec("PRAGMA wal_autocheckpoint = 0");       // the checkpointing thread does it
        db->exec("PRAGMA journal_size_limit = 67108864");  // the log file shrinks back to 64 MiB
        db->exec("PRAGMA cache_size = -65536");            // 64 MiB of pages: the trees of many players stay in memory
    }
    return db;
}

void SqliteStore::migrate() {
    // A new file reports 0, so it takes the same path as an old schema and gets its tables below.
    int version = writer_->execAndGet("PRAGMA user_version").getInt();
    if (version > kSchemaVersion)
        throw std::runtime_error("the database was written by a newer server (schema " + std::to_string(version) +
                                 "); upgrade quindle-server");
    if (version == kSchemaVersion) return;
    // The tables, the new columns and the version number commit together. A failure half-way rolls
    // all of it back, and the next start sees the old version and begins again.
    SQLite::Transaction t(*writer_);
    for (const ScoreTable& table : scoreTables()) {
        writer_->exec(createPlayersSql(table, SqlDialect::Sqlite));
        // A table of an earlier schema has no install keys yet (SQLite cannot add a column "if not exists").
        SQLite::Statement keyColumn(*writer_, fmt::format("SELECT 1 FROM pragma_table_info('{}') WHERE name = 'install_key'",
                                                          table.name));
        if (!keyColumn.executeStep()) writer_->exec(addInstallKeySql(table, SqlDialect::Sqlite));
    }
    // The CHECK allows just the row with id 0, and "OR IGNORE" keeps the applied number of a file
    // that already has it.
    writer_->exec("CREATE TABLE IF NOT EXISTS post_log (id INTEGER PRIMARY KEY CHECK (id = 0), applied INTEGER NOT NULL);"
                  "INSERT OR IGNORE INTO post_log (id, applied) VALUES (0, 0)");
    writer_->exec("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    t.commit();
    spdlog::info("event=schema_migrated engine=sqlite from={} to={}", version, kSchemaVersion);
}

struct SqliteStore::PlayerStatements {
    SQLite::Statement select, insert;
    std::array<std::unique_ptr<SQLite::Statement>, 4> update;  // by ranked * 2 + results
};

// Prepares a table's statements at its first post and again after a failed write has cleared the
// map. The map's key is only a view, so the characters of table.name must outlive the entry.
SqliteStore::PlayerStatements& SqliteStore::statements(const ScoreTable& table) {
    auto& s = statements_[table.name];
    if (!s) {
        s.reset(new PlayerStatements{{*writer_, selectPlayerSql(table)}, {*writer_, insertPlayerSql(table)}, {}});
        // The index has to agree with the one writePosts computes: i = 2 gives ranked without
        // results, i = 1 results without ranked.
        for (int i = 0; i < 4; ++i)
            s->update[i] = std::make_unique<SQLite::Statement>(*writer_, updatePlayerSql(table, i & 2, i & 1));
    }
    return *s;
}

namespace {
// The player's row after the post, in the parameters of the player statements.
void bindPlayer(SQLite::Statement& s, const PlayerPost& p, int64_t score, int64_t win, int64_t lose, int64_t fail) {
    s.bindNoCopy(1, p.idHash);
    s.bindNoCopy(2, p.name);
    s.bindNoCopy(3, p.avatar);
    s.bindNoCopy(4, p.country);
    s.bind(5, score);
    s.bind(6, win);
    s.bind(7, lose);
    s.bind(8, fail);
    s.bind(9, p.time);
    s.bindNoCopy(10, p.installKey);
    s.bind(11, p.counter);
}

// The sum is formed before the cap applies, so total + delta must itself fit in an int64_t.
int64_t addCapped(int64_t total, int64_t delta) { return std::min(total + delta, ScoreStore::kMaxTotal); }
}  // namespace

// The best score is kept and the results are added up. With 500 points and 3 wins stored, a post
// of 300 points and 1 win from the same country leaves the score at 500 and makes 4 wins, so
// ranked is 0, results is 1 and update[1] runs. A player who occurs twice in a batch is merged
// twice, since the second select sees the first write.
void SqliteStore::writePosts(const ScoreTable& table, std::span<const PlayerPost> posts) {
    PlayerStatements& s = statements(table);
    for (const PlayerPost& p : posts) {
        s.select.bindNoCopy(1, p.idHash);
        SQLite::Statement* write = &s.insert;
        int64_t score = p.score, win = p.win, lose = p.lose, fail = p.fail;
        if (s.select.executeStep()) {
            const int64_t storedScore = s.select.getColumn(0).getInt64();
            const bool sameCountry = s.select.getColumn(1).getString() == p.country;
            const int64_t storedWin = s.select.getColumn(2).getInt64(), storedLose = s.select.getColumn(3).getInt64(),
                          storedFail = s.select.getColumn(4).getInt64();
            score = std::max(storedScore, p.score);
            win = addCapped(storedWin, p.win);
            lose = addCapped(storedLose, p.lose);
            fail = addCapped(storedFail, p.fail);
            const bool ranked = score != storedScore || !sameCountry;
            const bool results = win != storedWin || lose != storedLose || fail != storedFail;
            write = s.update[ranked * 2 + results].get();
        }
        // Ends the read of this row before the row is written, and readies the select for the next
        // player.
        s.select.reset();
        bindPlayer(*write, p, score, win, lose, fail);
        write->exec();
        write->reset();
    }
}

void SqliteStore::endWrite(SQLite::Transaction& t) {
    t.commit();
    // The commit above has just refreshed walPages_ through the hook. The checkpoint has to follow
    // it, as SQLite refuses one inside an open write transaction.
    if (walPages_ >= kWalResetPages) writer_->exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

void SqliteStore::applyPosts(const ScoreTable& table, std::span<const PlayerPost> posts) {
    std::lock_guard lock(writeMutex_);
    try {
        // If anything below throws before the commit, the destructor of t rolls back, so a batch
        // is never stored in part.
        SQLite::Transaction t(*writer_);
        writePosts(table, posts);
        endWrite(t);
    } catch (const SQLite::Exception& e) {
        statements_.clear();  // a statement that failed half-way is not reused
        throw std::runtime_error(std::string("SQLite write failed: ") + e.what());
    }
}

void SqliteStore::applyLogged(std::span<const TablePosts> batches, uint64_t throughSeq) {
    std::lock_guard lock(writeMutex_);
    try {
        SQLite::Transaction t(*writer_);
        for (const TablePosts& b : batches) writePosts(*b.table, b.posts);
        // The number commits together with the posts it covers. After a crash appliedLogSeq
        // therefore matches the tables, and a replay that starts behind it does not add the same
        // wins a second time.
        SQLite::Statement mark(*writer_, "UPDATE post_log SET applied = ? WHERE id = 0");
        mark.bind(1, static_cast<int64_t>(throughSeq));
        mark.exec();
        endWrite(t);
    } catch (const SQLite::Exception& e) {
        statements_.clear();  // a statement that failed half-way is not reused
        throw std::runtime_error(std::string("SQLite write failed: ") + e.what());
    }
}

uint64_t SqliteStore::appliedLogSeq() {
    std::lock_guard lock(writeMutex_);
    return static_cast<uint64_t>(writer_->execAndGet("SELECT applied FROM post_log WHERE id = 0").getInt64());
}

std::filesystem::path SqliteStore::postLogFolder() const {
    auto folder = file_;
    // Appends to the file name instead of adding a path component: "scores.db" gives
    // "scores.db-posts" beside the database.
    folder += "-posts";
    return folder;
}

SQLite::Statement& SqliteStore::Reader::statement(const std::string& sql) {
    std::unique_ptr<SQLite::Statement>& s = prepared[sql];
    if (!s) s = std::make_unique<SQLite::Statement>(*db, sql);
    s->tryReset();  // a step that failed last time is forgotten
    // Drops the pointers that bindNoCopy left to the previous caller's strings.
    s->clearBindings();
    return *s;
}

std::vector<ListRow> SqliteStore::topList(const ListQuery& query) {
    auto reader = readers_.borrow();
    try {
        bool byCountry = query.ranking == Ranking::Score && query.country.has_value();
        SQLite::Statement& select = reader->statement(topListSql(*query.table, query.ranking, byCountry, SqlDialect::Sqlite));
        // The limit is parameter 2 behind a country and parameter 1 otherwise, as topListSql
        // numbers them.
        int n = 1;
        if (byCountry) select.bindNoCopy(n++, *query.country);
        select.bind(n, query.limit);
        std::vector<ListRow> rows;
        rows.reserve(static_cast<size_t>(query.limit));
        while (select.executeStep())
            rows.push_back({select.getColumn(0).getString(), select.getColumn(1).getString(),
                            select.getColumn(2).getInt64(), select.getColumn(3).getString()});
        select.tryReset();  // ends the read, so the checkpoints are not held back
        return rows;
    } catch (const SQLite::Exception& e) {
        throw std::runtime_error(std::string("SQLite read failed: ") + e.what());
    }
}

std::optional<InstallKey> SqliteStore::installKey(const ScoreTable& table, const std::string& idHash) {
    auto reader = readers_.borrow();
    try {
        SQLite::Statement& select = reader->statement(installKeySql(table, SqlDialect::Sqlite));
        select.bindNoCopy(1, idHash);
        // Stays empty for an unknown player. A known player without a registered key gives an
        // InstallKey with an empty text instead.
        std::optional<InstallKey> key;
        if (select.executeStep()) key = InstallKey{select.getColumn(0).getString(), select.getColumn(1).getInt64()};
        select.tryReset();
        return key;
    } catch (const SQLite::Exception& e) {
        throw std::runtime_error(std::string("SQLite read failed: ") + e.what());
    }
}

std::optional<PlayerStanding> SqliteStore::standing(const ScoreTable& table, const std::string& idHash) {
    auto reader = readers_.borrow();
    try {
        SQLite::Statement& select = reader->statement(standingSql(table, SqlDialect::Sqlite));
        select.bindNoCopy(1, idHash);
        std::optional<PlayerStanding> s;
        if (select.executeStep())
            s = PlayerStanding{select.getColumn(0).getInt64(), select.getColumn(1).getInt64(), select.getColumn(2).getInt64(),
                               select.getColumn(3).getInt64(), select.getColumn(4).getInt64()};
        select.tryReset();
        return s;
    } catch (const SQLite::Exception& e) {
        throw std::runtime_error(std::string("SQLite read failed: ") + e.what());
    }
}

std::vector<ListRow> SqliteStore::playersByPrefix(const ScoreTable& table, std::span<const std::string> prefixes) {
    auto reader = readers_.borrow();
    try {
        SQLite::Statement& select = reader->statement(playerByPrefixSql(table));
        std::vector<ListRow> rows;
        // One range scan per prefix. Overlapping prefixes can find the same player twice, and the
        // rows arrive grouped by prefix, so orderAsWorldList sorts them and drops the repeats.
        for (const std::string& prefix : prefixes) {
            auto [low, high] = idHashBounds(prefix);
            select.bind(1, low);
            select.bind(2, high);
            while (select.executeStep())
                rows.push_back({select.getColumn(0).getString(), select.getColumn(1).getString(),
                                select.getColumn(2).getInt64(), select.getColumn(3).getString()});
            select.tryReset();
        }
        orderAsWorldList(rows);
        return rows;
    } catch (const SQLite::Exception& e) {
        throw std::runtime_error(std::string("SQLite read failed: ") + e.what());
    }
}

bool SqliteStore::healthy() {
    try {
        auto reader = readers_.borrow();
        // Runs on a reading connection, so the check does not need writeMutex_.
        return reader->db->execAndGet("SELECT 1").getInt() == 1;
    } catch (const SQLite::Exception& e) {
        throttledLog().write(spdlog::level::err, "health_check_failed",
                             fmt::format("event=health_check_failed engine=sqlite error={}", logValue(e.what())));
        return false;
    }
}

}  // namespace scoreserver
