// The score server's lists beside its posts, against the real server on SQLite
// with 100,000 stored players: the ceiling (POST /ceiling, the same HTTP stack
// answering a fixed text), the country list while posts saturate the server
// and beside a single post connection, and the country list with the list
// cache off. Lists come from 127.0.0.3 and posts from 127.0.0.2, as players
// on their own addresses would send them. Each figure is reported beside the
// ceiling measured in the same run.
//
//   bench_score_lists [--benchmark_repetitions=N]
//   QUINDLE_BENCH_SCORE_SERVER=/path/to/quindle-server bench_score_lists   (another build, for comparison)
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "support/ClosedLoopLoad.h"
#include "support/SpawnedScoreServer.h"

namespace {
using namespace std::chrono_literals;
using Clock = ClosedLoopLoad::Clock;

constexpr int kPlayers = 100'000;
constexpr int kConnections = 48, kThreads = 4;
constexpr auto kMeasure = 5s;
constexpr const char* kPoster = "127.0.0.2";
constexpr const char* kLister = "127.0.0.3";
constexpr const char* kCountries[] = {"DE", "FR", "US", "GB", "IT", "ES", "PL", "NL"};

const std::vector<std::string> kBenchSettings = {
    "QUINDLE_SCORE_RATE_LIMIT_PER_SECOND=0", "QUINDLE_SCORE_MAX_CONNECTIONS_PER_ADDRESS=0",
    "QUINDLE_SCORE_CEILING_ROUTE=true"};

std::string scorePost(int player, int score) {
    return ClosedLoopLoad::post("/PostScoreQuindle.php",
                                "table=useQuindle&idUser=bench-" + std::to_string(player) + "&name=Runner" +
                                    std::to_string(player) + "&avatar=Null&score=" + std::to_string(score) +
                                    "&country=" + kCountries[player % 8] + "&win=1&lose=0&fail=0");
}

// Posts for random stored players from every thread of a load.
ClosedLoopLoad::NextRequest randomPosts() {
    return [] {
        thread_local std::mt19937 random(std::random_device{}());
        return scorePost(std::uniform_int_distribution<int>(1, kPlayers)(random),
                         std::uniform_int_distribution<int>(1, 2'000'000)(random));
    };
}

ClosedLoopLoad::NextRequest fixed(std::string request) {
    return [request = std::move(request)] { return request; };
}

const std::string& countryList() {
    static const std::string r =
        ClosedLoopLoad::post("/GetScoreCountryQuindle.php", "table=useQuindle&limit=30&country=DE");
    return r;
}

// Every player once, so the lists rank a full table.
LoadFigures fill(int port) {
    auto next = std::make_shared<std::atomic<int>>(0);
    ClosedLoopLoad load(port, kPoster, 32, 2, [next] {
        const int player = ++*next;
        return player > kPlayers ? std::string() : scorePost(player, player * 13 % 1'000'000);
    });
    load.start(Clock::now() + 300s);
    return load.join();
}

LoadFigures alone(int port, const char* from, ClosedLoopLoad::NextRequest next) {
    ClosedLoopLoad load(port, from, kConnections, kThreads, std::move(next));
    load.start(Clock::now() + kMeasure);
    return load.join();
}

// The lists' figures while `posters` connections post.
std::pair<LoadFigures, LoadFigures> listsBesidePosts(int port, int posters) {
    ClosedLoopLoad posts(port, kPoster, posters, std::min(posters, kThreads), randomPosts());
    ClosedLoopLoad lists(port, kLister, kConnections, kThreads, fixed(countryList()));
    const Clock::time_point until = Clock::now() + kMeasure;
    posts.start(until);
    lists.start(until);
    return {lists.join(), posts.join()};
}

void BM_ListsBesidePosts(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("quindle-lists-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        auto server = std::make_unique<SpawnedScoreServer>(dir, kBenchSettings);
        if (server->port() < 0) {
            state.SkipWithError(("the score server did not start: " + benchScoreServerProgram().string()).c_str());
            return;
        }
        const LoadFigures filled = fill(server->port());
        const double ceiling = alone(server->port(), kLister, fixed(ClosedLoopLoad::post("/ceiling", "a=1"))).perSecond();
        auto [saturated, saturating] = listsBesidePosts(server->port(), kConnections);
        auto [besideOne, onePoster] = listsBesidePosts(server->port(), 1);
        server->stop();  // every post stored
        std::vector<std::string> cacheOff = kBenchSettings;
        cacheOff.push_back("QUINDLE_SCORE_LIST_CACHE_MILLIS=0");
        server = std::make_unique<SpawnedScoreServer>(dir, cacheOff);
        const double ceilingCacheOff =
            alone(server->port(), kLister, fixed(ClosedLoopLoad::post("/ceiling", "a=1"))).perSecond();
        const LoadFigures uncached = alone(server->port(), kLister, fixed(countryList()));
        server.reset();

        state.SetIterationTime(std::chrono::duration<double>(kMeasure).count());
        state.counters["fill_posts_per_s"] = filled.perSecond();
        state.counters["ceiling_per_s"] = ceiling;
        state.counters["lists_under_saturating_posts_ratio"] = saturated.perSecond() / ceiling;
        state.counters["lists_under_saturating_posts_p99_ms"] = saturated.percentileMs(0.99);
        state.counters["saturating_posts_per_s"] = saturating.perSecond();
        state.counters["lists_beside_one_post_connection_ratio"] = besideOne.perSecond() / ceiling;
        state.counters["one_connection_posts_per_s"] = onePoster.perSecond();
        state.counters["lists_cache_off_ratio"] = uncached.perSecond() / ceilingCacheOff;
        state.counters["lists_cache_off_p99_ms"] = uncached.percentileMs(0.99);
        state.counters["failed"] = static_cast<double>(filled.failed + saturated.failed + saturating.failed +
                                                       besideOne.failed + onePoster.failed + uncached.failed);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ListsBesidePosts)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kSecond);
}  // namespace

BENCHMARK_MAIN();
