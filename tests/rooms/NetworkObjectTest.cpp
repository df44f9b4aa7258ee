/*
 * Drives networked objects through whole Worlds: one player instantiates a template, the other
 * receives a copy, and state and named calls travel between them. Network work happens inside the
 * frame loop, so a test gives an order, then pumps frames until the effect appears on the other
 * side. The fixture puts player a in a room and leaves b in the lobby, so a test decides whether b
 * joins before or after objects are made.
 */
#include <gtest/gtest.h>

#include <array>

#include "RoomHarness.h"
#include "platform/core/AllocationCounter.h"
#include "platform/net/rooms/NetworkView.h"
#include "platform/net/rooms/RoomSystem.h"
#include "platform/net/rooms/SerializationStream.h"
#include "platform/scene/World.h"

using namespace rooms_test;
using engine::NetworkView;
using engine::SceneObject;

namespace {

// Stands in for the live picture: the owner sends each new picture once, the
// copies keep what they receive.
class TestPicture : public engine::ComponentOf<TestPicture>, public engine::StreamObserver {
public:
    std::string_view typeName() const override { return "TestPicture"; }
    // One method serves both directions. Writing nothing is how the owner skips an update; reading
    // goes on until read() yields no more values.
    void onSerializeNetworkView(engine::SerializationStream& s) override {
        if (s.isWriting()) {
            if (!capturing) return;
            // The picture carries its own number: the low byte fills it and byte 0 holds the high
            // one. Picture 300 is filled with 44 and starts with 1.
            std::vector<uint8_t> picture(kBytes, static_cast<uint8_t>(sent));
            picture[0] = static_cast<uint8_t>(sent >> 8);
            s.write(picture);
            ++sent;
            return;
        }
        while (auto value = s.read()) received.emplace_back(value->begin(), value->end());
    }
    static constexpr size_t kBytes = 2048;
    bool capturing = true;
    int sent = 0;
    std::vector<std::vector<uint8_t>> received;
};

// The live picture as the game sends it: one reused buffer, nothing kept.
class SteadyPicture : public engine::ComponentOf<SteadyPicture>, public engine::StreamObserver {
public:
    std::string_view typeName() const override { return "SteadyPicture"; }
    void onSerializeNetworkView(engine::SerializationStream& s) override {
        // Writing straight from the member array means this class makes no heap allocation per
        // picture. Reading counts bytes and drops the contents.
        if (s.isWriting()) return s.write(picture);
        while (auto value = s.read()) receivedBytes += value->size();
    }
    std::array<uint8_t, 2048> picture{};
    size_t receivedBytes = 0;
};

// A player with a whole World: the room service runs inside its frame loop,
// each pump one frame of a fixed 1/60 s, so what goes by the World's time
// does not go by the machine's speed.
class WorldPlayer : public Pumpable {
public:
    // world is declared before rooms, so the system can be created in it here.
    explicit WorldPlayer(uint16_t port) : rooms(world.addSystem<engine::RoomSystem>(world)) {
        // Evil is known locally as a template, so its refusal later cannot come from a missing
        // template.
        for (const char* name : {"PreSyncServer", "PreSyncClient", "Evil"}) world.createTemplate(name).addComponent<TestPicture>();
        world.createTemplate("Steady").addComponent<SteadyPicture>();
        engine::RoomSettings settings;
        settings.port = port;
        rooms.client().addListener(log);
        rooms.client().connect(settings, "v1.0");
    }
    // The log is destroyed before the World, as it is declared last; taking it off the client
    // first keeps the client from calling a dead object.
    ~WorldPlayer() override { rooms.client().removeListener(log); }
    void pump() override { world.advanceFrame(kFrameSeconds); }
    TestPicture* picture(const char* name) const {
        SceneObject* o = world.find(name);
        return o ? o->getComponent<TestPicture>() : nullptr;
    }
    static constexpr double kFrameSeconds = 1.0 / 60;
    engine::World world;
    engine::RoomSystem& rooms;
    EventLog log;
};

class NetworkObjects : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return a.rooms.client().inLobby() && b.rooms.client().inLobby(); }, both));
        ASSERT_TRUE(a.rooms.client().createRoom("Room1"));
        ASSERT_TRUE(eventually([&] { return a.rooms.client().inRoom(); }, both));
    }
    void joinB() {
        ASSERT_TRUE(b.rooms.client().joinRoom("Room1"));
        // Both sides are waited for: b can be in the room before a has heard of it.
        ASSERT_TRUE(eventually([&] { return b.rooms.client().inRoom() && a.rooms.client().room().players.size() == 2; }, both));
    }
    ServerOnThread server;
    WorldPlayer a{server.port()}, b{server.port()};
    std::vector<Pumpable*> both{&a, &b};
};

}  // namespace

TEST_F(NetworkObjects, InstantiationMakesACloneForEveryPlayerOwnedByTheInstantiator) {
    joinB();
    // The owner gets its object back at once, without pumping, while b's copy has to come over the
    // network.
    SceneObject* mine = a.rooms.instantiate("PreSyncServer", {1, 2, 3});
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->name(), "PreSyncServer(Clone)");
    ASSERT_TRUE(mine->getComponent<NetworkView>()->isMine());

    ASSERT_TRUE(eventually([&] { return b.world.find("PreSyncServer(Clone)") != nullptr; }, both));
    SceneObject* copy = b.world.find("PreSyncServer(Clone)");
    auto* view = copy->getComponent<NetworkView>();
    EXPECT_EQ(view->owner(), a.rooms.client().self());
    EXPECT_FALSE(view->isMine());
    EXPECT_FLOAT_EQ(copy->transform().position().z, 3.0f);
}

TEST_F(NetworkObjects, LateJoinerGetsObjectsMadeBeforeIt) {
    // The object is made while a is alone in the room, so b can only learn of it on joining.
    ASSERT_NE(a.rooms.instantiate("PreSyncServer"), nullptr);
    joinB();
    ASSERT_TRUE(eventually([&] { return b.world.find("PreSyncServer(Clone)") != nullptr; }, both));
}

TEST_F(NetworkObjects, TemplatesOffTheServersListAreNotInstantiated) {
    joinB();
    // The first name is a template that the server does not allow, the second is no template at
    // all. Both give null and leave nothing behind.
    EXPECT_EQ(a.rooms.instantiate("Evil"), nullptr);
    EXPECT_EQ(a.rooms.instantiate("NoSuchTemplate"), nullptr);
    EXPECT_EQ(a.rooms.networkObjectCount(), 0u);
}

TEST_F(NetworkObjects, CopiesOfADepartedPlayerAreRemoved) {
    joinB();
    ASSERT_NE(a.rooms.instantiate("PreSyncServer"), nullptr);
    ASSERT_TRUE(eventually([&] { return b.rooms.networkObjectCount() == 1; }, both));
    ASSERT_TRUE(a.rooms.client().leaveRoom());
    ASSERT_TRUE(eventually([&] { return b.world.find("PreSyncServer(Clone)") == nullptr && a.rooms.networkObjectCount() == 0; }, both));
}

class PictureStream : public NetworkObjects, public ::testing::WithParamInterface<bool> {};

TEST_P(PictureStream, TwoKilobytePicturesArriveWholeAtTenPerSecond) {
    joinB();
    SceneObject* mine = a.rooms.instantiate("PreSyncClient");
    ASSERT_NE(mine, nullptr);
    mine->getComponent<NetworkView>()->setReliable(GetParam());
    ASSERT_TRUE(eventually([&] { return b.picture("PreSyncClient(Clone)") != nullptr; }, both));
    TestPicture& sent = *mine->getComponent<TestPicture>();
    TestPicture& got = *b.picture("PreSyncClient(Clone)");

    // One second of the sender's frames, however fast they run, sends ten.
    int sentBeforeSecond = sent.sent;
    // Only a is pumped: 60 frames of 1/60 s make one second of World time. The tolerance of 1
    // allows for where the second falls between two sends.
    for (int frame = 0; frame < 60; ++frame) a.pump();
    EXPECT_NEAR(sent.sent - sentBeforeSecond, 10, 1) << "not at the send rate";
    ASSERT_TRUE(eventually([&] { return got.received.size() >= 10; }, both));
    for (size_t i = 0; i < got.received.size(); ++i) {
        ASSERT_EQ(got.received[i].size(), TestPicture::kBytes);
        // Only the reliable run can count on order and completeness. The last byte is compared
        // because byte 0 holds the high part of the number; both sides wrap at 256, so the check
        // holds for longer runs.
        if (GetParam()) {
            EXPECT_EQ(got.received[i].back(), static_cast<uint8_t>(i)) << "in order, none lost";
        }
    }

    // Nothing written: nothing sent. A call made after several send intervals
    // travels behind any update that would have gone out.
    sent.capturing = false;
    size_t before = got.received.size();
    int sentBefore = sent.sent;
    // Half a second is about five send intervals at ten per second.
    double idleUntil = a.world.time().unscaledTime() + 0.5;
    ASSERT_TRUE(eventually([&] { return a.world.time().unscaledTime() > idleUntil; }, both));
    ASSERT_TRUE(a.rooms.client().call(engine::RpcTarget::Others, "AfterIdle"));
    ASSERT_TRUE(eventually([&] { return !b.log.calls.empty(); }, both));
    EXPECT_EQ(sent.sent, sentBefore);
    if (GetParam()) {
        // One picture may still have been on its way when before was read.
        EXPECT_LE(got.received.size(), before + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Delivery, PictureStream, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Reliable" : "Unreliable"; });

TEST_F(NetworkObjects, NamedCallsRunTheirBoundHandlersInsideTheFrameLoop) {
    joinB();
    std::vector<std::string> ran;
    for (WorldPlayer* p : {&a, &b})
        p->rooms.bindCall("SendStartGame", [&ran, p, this](const engine::RemoteCall& call) {
            ran.push_back(p == &a ? "a" : "b");
            // The sender is a in both Worlds, a's own run of the call included.
            EXPECT_EQ(call.sender, a.rooms.client().self());
        });
    ASSERT_TRUE(a.rooms.client().call(engine::RpcTarget::All, "SendStartGame"));
    EXPECT_TRUE(ran.empty()) << "runs from the frame loop, not inside the call";
    ASSERT_TRUE(eventually([&] { return ran.size() == 2; }, both));
    EXPECT_NE(std::find(ran.begin(), ran.end(), "a"), ran.end());

    b.rooms.unbindCall("SendStartGame");
    ASSERT_TRUE(a.rooms.client().call(engine::RpcTarget::All, "SendStartGame"));
    ASSERT_TRUE(eventually([&] { return b.log.calls.size() == 2; }, both));
    // The log still records the second call at b, but its handler is gone: two runs from the first
    // call plus a's from the second make 3.
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(NetworkObjects, AnInstantiationArrivesBeforeTheCallsMadeAfterIt) {
    joinB();
    bool found = false, called = false;
    b.rooms.bindCall("SendSyncServer", [&](const engine::RemoteCall&) {
        called = true;
        // Looked up inside the handler, since a check after the wait could be met by a copy that
        // came later than the call.
        found = b.world.find("PreSyncServer(Clone)") != nullptr;
    });
    ASSERT_NE(a.rooms.instantiate("PreSyncServer"), nullptr);
    ASSERT_TRUE(a.rooms.client().call(engine::RpcTarget::Others, "SendSyncServer"));
    ASSERT_TRUE(eventually([&] { return called; }, both));
    EXPECT_TRUE(found) << "the handshake finds the copy by name when the call arrives";
}

TEST(SteadyStreaming, FramesAllocateNothingWhilePicturesFlow) {
    rooms::RoomServerSettings settings = testSettings();
    settings.allowedTemplates = {"Steady"};
    ServerOnThread server(settings);
    WorldPlayer a(server.port()), b(server.port());
    std::vector<Pumpable*> both{&a, &b};
    ASSERT_TRUE(eventually([&] { return a.rooms.client().inLobby() && b.rooms.client().inLobby(); }, both));
    ASSERT_TRUE(a.rooms.client().createRoom("Room1"));
    ASSERT_TRUE(eventually([&] { return a.rooms.client().inRoom(); }, both));
    ASSERT_TRUE(b.rooms.client().joinRoom("Room1"));
    ASSERT_TRUE(eventually([&] { return b.rooms.client().inRoom(); }, both));
    ASSERT_NE(a.rooms.instantiate("Steady"), nullptr);
    ASSERT_TRUE(eventually([&] { return b.world.find("Steady(Clone)") != nullptr; }, both));
    SteadyPicture& got = *b.world.find("Steady(Clone)")->getComponent<SteadyPicture>();
    // Three pictures, 6144 bytes, pass first so that allocations made once at the start are not
    // counted.
    ASSERT_TRUE(eventually([&] { return got.receivedBytes >= 3 * 2048; }, both));  // warmed up

    // A second of frames on both sides, and on until five more pictures have
    // arrived; the loop itself allocates nothing.
    size_t until = got.receivedBytes + 5 * 2048;
    uint64_t allocations = engine::allocationCount();
    // Runs at least 60 frames, then on until the five pictures are in, and gives up at 6000. The 1
    // ms sleep gives the server's thread and the loopback time to deliver.
    for (int frame = 0; frame < 6000 && (frame < 60 || got.receivedBytes < until); ++frame) {
        a.pump();
        b.pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(engine::allocationCount() - allocations, 0u);
    EXPECT_GE(got.receivedBytes, until) << "pictures kept arriving during the count";
}
