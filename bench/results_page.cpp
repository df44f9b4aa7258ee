// Opening the results page with 100 rows in every list and a picture of its
// own for each of the 100 players, drawn offscreen at 480x800 as the game
// draws it: every frame from the ranking button on, while the lists are built
// a few rows a frame and the pictures arrive and are decoded, against a local
// server that answers at once. The worst frame is what a player would see as
// a hitch; the frame budget is 16.7 ms.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/GameBootstrap.h"
#include "core/Modules.h"
#include "online/OnlineAvatars.h"
#include "online/PageAchievement.h"
#include "platform/render/PngFile.h"
#include "platform/render/Picture.h"
#include "platform/scene/World.h"
#include "platform/window/Screen.h"
#include "support/FrameTimes.h"
#include "ui/PageMainGame.h"

namespace {
constexpr double kFrame = 1.0 / 60;
constexpr int kRows = 100;
constexpr double kShownSeconds = 15.0;  // the page opened, its lists built and every picture in

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// A 128x128 picture in a colour of its own per player, as PNG bytes.
std::string AvatarPng(int n, const std::filesystem::path& dir) {
    engine::Picture p(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            p.setPixel(x, y, {(n * 37 % 255) / 255.0f, ((x + n) % 128) / 128.0f, (y % 128) / 128.0f, 1});
    const std::filesystem::path file = dir / ("avatar" + std::to_string(n) + ".png");
    engine::writePng(p, file);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A score server that answers every list with the same 100 players, each with a picture.
class ListServer {
public:
    explicit ListServer(const std::filesystem::path& dir) {
        for (int n = 0; n < kRows; ++n) avatars_.push_back(AvatarPng(n, dir));
        // One request a connection: the game opens many at once, and a kept-alive one would hold a server thread.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        std::string rows;
        for (int n = 0; n < kRows; ++n) {
            char tag[33];
            std::snprintf(tag, sizeof tag, "%032x", n + 1);
            rows += (n ? "\n" : "") + ("Player " + std::to_string(n)) + ";" + base() + "avatar/" + std::to_string(n) +
                    ".png;" + std::to_string(100000 - n * 100) + ";" + tag;
        }
        auto list = [rows](const httplib::Request&, httplib::Response& r) { r.set_content(rows, "text/plain"); };
        for (const char* path : {"/GetScoreQuindle.php", "/GetScoreCountryQuindle.php", "/GetDataMultiplayerQuindle.php",
                                 "/GetFriendsQuindle.php"})
            server_.Post(path, list);
        server_.Post("/PostScoreQuindle.php", [](const httplib::Request&, httplib::Response& r) { r.set_content("Done", "text/plain"); });
        server_.Post("/GetRankQuindle.php", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("101;101;0;ffffffffffffffffffffffffffffffff;100;0", "text/plain");
        });
        server_.Get(R"(/avatar/(\d+)\.png)", [this](const httplib::Request& q, httplib::Response& r) {
            r.set_content(avatars_[static_cast<size_t>(std::stoi(q.matches[1]) % kRows)], "image/png");
        });
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ListServer() {
        server_.stop();
        thread_.join();
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    httplib::Server server_;
    std::vector<std::string> avatars_;
    int port_ = 0;
    std::thread thread_;
};

struct Opening {
    FrameTimes frames;
    double worstAt = 0, worstUpdateMs = 0;
};

// The ranking button, then every frame for kShownSeconds.
Opening Open(engine::World& world, engine::Screen& screen) {
    Opening o;
    if (PageMainGame* page = PageMainGame::Find()) page->ButtonRankingClick();
    const double opened = world.time().unscaledTime();
    while (world.time().unscaledTime() < opened + kShownSeconds) {
        auto t0 = std::chrono::steady_clock::now();
        world.advanceFrame(kFrame);
        const double updateMs = msSince(t0);
        screen.present();
        glFinish();
        const double ms = msSince(t0);
        if (ms > o.frames.worst()) {
            o.worstAt = world.time().unscaledTime() - opened;
            o.worstUpdateMs = updateMs;
        }
        o.frames.add(ms);
        // The fixed clock runs ahead of the network: let the downloads keep pace as they would at 60 fps.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return o;
}

void BM_ResultsPageOpen100RowsAnd100Avatars(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quindle-bench-results";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ListServer server(dir);
    GameOptions options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = dir / "game";
    options.scoreServer = server.base();
    auto game = std::make_unique<GameBootstrap>(options);
    game->StartUp();
    Modules::gameGuide = "NO";
    engine::World& world = game->world();
    std::unique_ptr<engine::Screen> screen = engine::Screen::open(world, {"bench", 480, 800, false, false});
    if (!screen) return state.SkipWithError("no OpenGL context");
    screen->renderer().setTextRasterizer(&game->presentation().text());
    world.advance(4.5);  // to the menu
    for (auto _ : state) {
        // The first opening (nothing of the page drawn before), then one more after going home.
        Opening first = Open(world, *screen);
        if (PageAchievement* results = PageAchievement::Find()) results->ButtonGoHomeClick();
        world.advance(1.0);
        Opening again = Open(world, *screen);
        state.counters["worstFrameMs"] = first.frames.worst();
        state.counters["worstAtS"] = first.worstAt;
        state.counters["worstUpdateMs"] = first.worstUpdateMs;  // the rest of the worst frame is drawing it
        state.counters["p99FrameMs"] = first.frames.percentile(0.99);
        state.counters["medianFrameMs"] = first.frames.median();
        state.counters["reopenWorstFrameMs"] = again.frames.worst();
        state.counters["reopenP99FrameMs"] = again.frames.percentile(0.99);
        PageAchievement* results = PageAchievement::Find();
        state.counters["rowsShown"] = results ? static_cast<double>(results->listCountry.rows.size()) : 0;
        state.counters["avatarsDecoded"] = OnlineAvatars::Of(world).loaded();  // each distinct picture once, then cached
    }
    screen.reset();
    game.reset();
}
BENCHMARK(BM_ResultsPageOpen100RowsAnd100Avatars)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
