// The country lookup through the real HTTP client, against a local server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "core/SaveLoadData.h"
#include "online/GetCountryPlayer.h"
#include "online/TextFetch.h"
#include "platform/net/HttpSystem.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferenceStore.h"

namespace {
// The street's short_name comes before the country's, so taking the first short_name would give
// "Unter den Linden". Only the component typed "country" yields the expected "DE".
const char* kReply =
    "<GeocodeResponse><status>OK</status><result><address_component><short_name>Unter den Linden</short_name>"
    "<type>route</type></address_component><address_component><short_name>DE</short_name><type>country</type>"
    "<type>political</type></address_component></result></GeocodeResponse>";

// Runs an httplib server on a loopback port and points the process-wide save store at a member of
// the fixture, so each test starts with its own store.
class LocalGeocoder : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs on the server's thread and records what the client sent as "latlng|sensor|key". An
        // absent parameter leaves its place empty, so the final comparison shows which one was
        // lost.
        server.Get("/maps/api/geocode/xml", [this](const httplib::Request& request, httplib::Response& response) {
            query = request.get_param_value("latlng") + "|" + request.get_param_value("sensor") + "|" +
                    request.get_param_value("key");
            response.set_content(kReply, "application/xml");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(64 * 1024, 'x'), "text/plain");
        });
        // Binding comes before the thread starts because the base address needs the chosen port.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        base = "http://127.0.0.1:" + std::to_string(port) + "/";
        SaveLoadData::UseStore(&store);
    }
    void TearDown() override {
        server.stop();
        // TearDown also runs when the port assertion ends SetUp early, and then there is no thread
        // to join.
        if (thread.joinable()) thread.join();
        // The store dies with the fixture, so the static pointer to it must be cleared first. The
        // Device singleton also outlives the test, and its location and language would leak into
        // later ones.
        SaveLoadData::UseStore(nullptr);
        engine::Device::instance().setLocation(std::nullopt);
        engine::Device::instance().setLanguageOverride("");
    }
    // Runs frames until `done` or five seconds of frames have passed.
    template <class Done>
    void RunUntil(engine::World& world, Done done) {
        // 300 frames of 1/60 s make five seconds of world time. The sleep gives the network real
        // time to answer. Nothing reports a timeout, so callers check their condition again
        // afterwards.
        for (int i = 0; i < 300 && !done(); ++i) {
            world.advanceFrame(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::string base;
    std::string query;
    engine::PreferenceStore store;
};
}  // namespace

TEST_F(LocalGeocoder, FetchGivesTheBodyOnlyForASuccessfulAnswer) {
    engine::World world;
    auto& http = world.addSystem<engine::HttpSystem>();
    TextFetch fetch = HttpTextFetch(http.client(), 1024, "test fetch");
    struct Case { std::string url; bool answered; };
    // With a cap of 1024 bytes, the 65536-byte page must count as no answer, just like the 404 and
    // the refused connection. In all four cases the callback has to run, with an empty optional
    // for a failure.
    for (const Case& c : {Case{base + "maps/api/geocode/xml?latlng=1,2", true}, Case{base + "missing", false},
                          Case{base + "huge", false}, Case{"http://127.0.0.1:1/closed", false}}) {
        bool done = false;
        std::optional<std::string> body;
        fetch(c.url, [&](std::optional<std::string> b) {
            body = std::move(b);
            done = true;
        });
        RunUntil(world, [&] { return done; });
        ASSERT_TRUE(done) << c.url;
        EXPECT_EQ(body.has_value(), c.answered) << c.url;
    }
}

TEST_F(LocalGeocoder, CountryOfTheFixedPositionIsKept) {
    engine::Device::instance().setLanguageOverride("fr");
    engine::World world;
    world.addSystem<engine::HttpSystem>();
    GeocodeSettings settings = ApplyLocationSettings({"52.5163,13.3777", base, "k 1"});
    EXPECT_EQ(settings.key, "") << "a key with a space is refused";
    // Only the key from the first call was refused. Its position stays in force, as the query
    // checked at the end shows, although this call passes just an address and a key.
    settings = MakeGeocodeSettings(base, "k1");
    auto& country = world.createObject("Country").addComponent<GetCountryPlayer>();
    country.settings = settings;
    RunUntil(world, [] { return SaveLoadData::LoadData("CodeCountry", true) == "DE"; });
    EXPECT_EQ(SaveLoadData::LoadData("CodeCountry", true), "DE");
    EXPECT_EQ(query, "52.5163,13.3777|true|k1");
}
