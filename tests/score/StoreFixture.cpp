/*
 * Prepares an empty data folder path or a new PostgreSQL database, then opens the store on it.
 */
#include "StoreFixture.h"

namespace scoretest {

// The cluster is built on the first call, so runs without PostgreSQL tests start no server.
testing_support::PostgresCluster& sharedCluster() {
    static testing_support::PostgresCluster cluster;
    return cluster;
}

void StoreFixture::SetUp() {
    settings.dataDir = (dir / "data").string();
    settings.databasePoolSize = 4;  // two writers on PostgreSQL
    if (GetParam() == Engine::Postgres) {
        auto& cluster = sharedCluster();
        // Skipping returns from SetUp, so store stays null.
        if (!cluster.started()) GTEST_SKIP() << "no throwaway PostgreSQL server: " << cluster.problem();
        static int serial = 0;
        // The process id separates concurrent test programs, the serial the tests within one.
        std::string db = "store_" + std::to_string(getpid()) + "_" + std::to_string(++serial);
        ASSERT_TRUE(cluster.createDatabase(db)) << cluster.problem();
        settings.database = cluster.url(db);
    }
    store = scoreserver::openStore(settings);
}

}  // namespace scoretest
