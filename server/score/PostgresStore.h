#pragma once
// Players in PostgreSQL, for operators who run several servers or many
// players: a pool of connections, every statement prepared once per
// connection and run with parameters. A broken connection is re-opened on
// its next use.
#include <algorithm>
#include <string>

#include "ConnectionPool.h"
#include "ScoreStore.h"

namespace scoreserver {

class PgConnection;

class PostgresStore : public ScoreStore {
public:
    // Connects `poolSize` times, creates or migrates the schema. Throws with
    // the database address shown without its password.
    PostgresStore(const std::string& url, int poolSize);
    ~PostgresStore() override;

    std::string_view engineName() const override { return "postgresql"; }
    void applyPosts(const ScoreTable& table, std::span<const PlayerPost> posts) override;
    std::vector<ListRow> topList(const ListQuery& query) override;
    bool healthy() override;
    std::optional<InstallKey> installKey(const ScoreTable& table, const std::string& idHash) override;
    std::optional<PlayerStanding> standing(const ScoreTable& table, const std::string& idHash) override;
    std::vector<ListRow> playersByPrefix(const ScoreTable& table, std::span<const std::string> prefixes) override;
    // Half the pool writes, the other half keeps the lists answering.
    int concurrentWriters() const override { return std::max(poolSize_ / 2, 1); }

    static constexpr int kSchemaVersion = 2;  // 2: install keys

private:
    void migrate(PgConnection& c);

    std::string url_;
    int poolSize_;
    ConnectionPool<PgConnection> pool_;
};

}  // namespace scoreserver
