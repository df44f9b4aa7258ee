#pragma once
// A fresh store of either engine for one test: SQLite in a temporary folder, or
// a new database on the program's throwaway PostgreSQL server (skipped, with
// the reason, when that server cannot be started here).
#include <gtest/gtest.h>

#include <memory>

#include "ScoreStore.h"
#include "ServerSettings.h"
#include "support/PostgresCluster.h"
#include "support/TempDir.h"

namespace scoretest {

enum class Engine { Sqlite, Postgres };

inline std::string engineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

// One cluster per test program: starting one costs about a second.
testing_support::PostgresCluster& sharedCluster();

class StoreFixture : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override;
    // Settings naming this test's database; opening them again reopens it.
    scoreserver::ServerSettings settings;
    std::unique_ptr<scoreserver::ScoreStore> store;
    testing_support::TempDir dir;
};

}  // namespace scoretest
