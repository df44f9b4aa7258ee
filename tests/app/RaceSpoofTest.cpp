// A hostile second player: a test client in the same room as a real game sends
// the race's messages from the wrong side, twice, out of turn, malformed and
// oversized, and instantiates objects it has no business making. The game, as
// the room's master and as its second player, takes nothing of it: no name
// list grows, no race starts, no kick but the master's own counts, and a start
// that never completes is given up instead of waited for. Once a race runs,
// only pictures count, and only good ones, on the one live view it expects.
#include <gtest/gtest.h>

#include "RaceGames.h"
#include "platform/net/JpegEncoder.h"
#include "platform/net/rooms/RoomClient.h"
#include "platform/net/rooms/SerializationStream.h"

namespace {
using namespace race_test;
using engine::RpcTarget;

class Peer : public engine::RoomListener {
public:
    explicit Peer(int port) {
        client.addListener(*this);
        engine::RoomSettings s;
        s.port = static_cast<uint16_t>(port);
        client.connect(s, "v1.0");
    }
    ~Peer() override { client.removeListener(*this); }
    void onRemoteCall(const engine::RemoteCall& c) override { calls.emplace_back(std::string(c.method) + " " + std::string(c.text())); }
    bool Got(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    void Bytes(RpcTarget to, const char* method, size_t size, uint8_t fill = 0xAB) {
        std::vector<uint8_t> b(size, fill);
        if (size >= 3) b[0] = 0xFF, b[1] = 0xD8, b[2] = 0xFF;  // starts like a JPEG
        client.callBytes(to, method, b);
    }
    void Instantiate(uint32_t id, const char* name) {
        client.sendInstantiate({id, name, {}});
        const uint8_t jpegEnds[] = {0xFF, 0xD8, 0xFF, 0xD9};
        Update(id, jpegEnds);
    }
    // One update of object `id` carrying `value`.
    void Update(uint32_t id, std::span<const uint8_t> value) {
        std::vector<uint8_t> update;
        engine::SerializationStream::writer(update).write(value);
        client.sendStream(id, update, true);
    }

    engine::RoomClient client;
    std::vector<std::string> calls;
};

class RaceSpoofTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_GT(server.port(), 0) << server.log(); }

    // Drives the game while the peer is serviced; fails the test when the game ever starts a race.
    bool Until(Game& game, Peer& peer, const std::function<bool()>& done, double limit) {
        return Drive({&game}, [&] {
            peer.client.service();
            EXPECT_EQ(game.last["statusGame"], "menu") << Brief(game.last);
            EXPECT_NE(RaceState(game.last), "racing") << Brief(game.last);
            return done();
        }, limit);
    }

    testing_support::TempDir dir;
    RoomServer server{dir.path()};
};

std::vector<uint8_t> Jpeg(int width, int height) {
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 90);
    engine::JpegEncoder encoder;
    std::span<const uint8_t> bytes = encoder.encode(rgb, width, height, 75);
    return {bytes.begin(), bytes.end()};
}

TEST_F(RaceSpoofTest, AsMasterTheGameTakesOnlyTheSecondPlayersOwnMessagesOnceAndInTurn) {
    Game alice("Alice", dir.path(), server.port(), false, 7);
    alice.Send("open findOpponentsBox");
    Peer mallory(server.port());
    ASSERT_TRUE(Until(alice, mallory, [&] { return RaceState(alice.last) == "waiting" && mallory.client.inLobby(); }, 30));
    mallory.client.joinRandomRoom();
    ASSERT_TRUE(Until(alice, mallory, [&] { return mallory.client.inRoom(); }, 10));

    mallory.client.call(RpcTarget::Master, "SendJoinRoom", "Eve;Mallory");  // the master's own message
    mallory.client.call(RpcTarget::Others, "SendKickPlayer", "Alice");
    mallory.client.call(RpcTarget::Others, "SendSyncServer");
    mallory.client.call(RpcTarget::Others, "SendSyncClient");  // before the start it answers
    mallory.client.call(RpcTarget::Others, "SendStartGame");
    mallory.Bytes(RpcTarget::Master, "AskJoinRoom", 5);              // not text
    mallory.client.call(RpcTarget::Master, "AskJoinRoom", std::string(200, 'x'));
    mallory.client.call(RpcTarget::Master, "AskJoinRoom", "Mallory");
    mallory.client.call(RpcTarget::Master, "AskJoinRoom", "Eve");   // a second name
    mallory.Bytes(RpcTarget::Others, "SendSyncAvatar", 60000);      // no picture, and too large
    mallory.Bytes(RpcTarget::Others, "SendSyncAvatar", 300);
    mallory.Bytes(RpcTarget::Others, "SendImage", 60000);           // no race runs
    mallory.Instantiate(1, "PreSyncClient");                        // not its turn
    mallory.Instantiate(2, "PreSyncServer");                        // the master's object
    ASSERT_TRUE(Until(alice, mallory, [&] { return mallory.Got("SendJoinRoom Alice;Mallory"); }, 10));
    EXPECT_EQ(alice.last["listNamePlayer"], json::array({"Alice", "Mallory"}));

    // The countdown ends and the master starts; the second player misbehaves instead of answering.
    ASSERT_TRUE(Until(alice, mallory, [&] { return mallory.Got("SendSyncServer "); }, 15)) << Brief(alice.last);
    mallory.client.call(RpcTarget::Others, "SendStartGame");
    mallory.client.call(RpcTarget::Others, "SendSyncServer");
    mallory.Instantiate(3, "PreSyncServer");
    EXPECT_EQ(RaceState(alice.last), "starting");
    // Nobody waits for ever: the master gives the start up and leaves the room.
    ASSERT_TRUE(Until(alice, mallory, [&] { return RaceState(alice.last) == "lobby" && alice.last["dialogs"].empty(); }, 20))
        << "the box closes too: " << Brief(alice.last);
    EXPECT_EQ(alice.last["listNamePlayer"], json::array());
    EXPECT_EQ(alice.Quit(), 0);
    std::string log = alice.Errors();
    for (const char* refused : {"'SendJoinRoom' from player", "'SendKickPlayer' from player", "'SendStartGame' from player",
                                "'AskJoinRoom' from player", "'SendImage' from player", "is not expected here"})
        EXPECT_NE(log.find(refused), std::string::npos) << refused;
}

TEST_F(RaceSpoofTest, AsSecondPlayerTheGameTakesOnlyTheMastersOwnMessagesOnceAndInTurn) {
    Peer mallory(server.port());
    Game bob("Bob", dir.path(), server.port(), false, 8);
    ASSERT_TRUE(Until(bob, mallory, [&] { return mallory.client.inLobby() && bob.last["page"] == "containMainGame"; }, 30));
    mallory.client.createRoom("");
    ASSERT_TRUE(Until(bob, mallory, [&] { return mallory.client.inRoom(); }, 10));
    bob.Send("open findOpponentsBox");
    ASSERT_TRUE(Until(bob, mallory, [&] { return mallory.Got("AskJoinRoom Bob"); }, 20)) << Brief(bob.last);

    mallory.client.call(RpcTarget::Others, "AskJoinRoom", "Eve");  // the second player's message
    mallory.client.call(RpcTarget::Others, "SendSyncClient");
    mallory.Bytes(RpcTarget::Others, "SendJoinRoom", 8);            // not text
    mallory.client.call(RpcTarget::Others, "SendJoinRoom", ";Eve");  // no master's name
    mallory.client.call(RpcTarget::Others, "SendJoinRoom", "Mallory;Eve;Zed");
    mallory.client.call(RpcTarget::Others, "SendJoinRoom", "Eve;Bob");  // a second list
    mallory.client.call(RpcTarget::Others, "SendKickPlayer", "Zed");
    mallory.client.call(RpcTarget::Others, "SendStartGame");
    mallory.client.call(RpcTarget::Others, "SendNullAvatar");
    mallory.Bytes(RpcTarget::Others, "SendSyncAvatar", 65000);
    mallory.Instantiate(1, "PreSyncClient");  // the second player's object
    ASSERT_TRUE(Until(bob, mallory, [&] { return bob.last["race"]["opponent"] == "Mallory"; }, 5)) << Brief(bob.last);
    Until(bob, mallory, [] { return false; }, 1);  // time for the rest to arrive
    EXPECT_EQ(bob.last["listNamePlayer"], json::array({"Mallory", "Bob"})) << "never appended to";
    EXPECT_EQ(RaceState(bob.last), "matched");

    // The master's kick with the player's own name is the one that counts.
    mallory.client.call(RpcTarget::Others, "SendKickPlayer", "Bob");
    ASSERT_TRUE(Until(bob, mallory, [&] { return RaceState(bob.last) == "lobby" && bob.last["dialogs"].empty(); }, 10))
        << "the box closes too: " << Brief(bob.last);
    EXPECT_EQ(bob.Quit(), 0);
    std::string log = bob.Errors();
    for (const char* refused : {"'AskJoinRoom' from player", "'SendSyncClient' from player", "'SendJoinRoom' from player",
                                "'SendStartGame' from player", "'SendSyncAvatar' from player", "is not expected here"})
        EXPECT_NE(log.find(refused), std::string::npos) << refused;
}

// The test client is a master that plays the start handshake by the rules and then, mid-race, sends
// the handshake again, a second live view and pictures of every wrong kind between two good ones.
TEST_F(RaceSpoofTest, DuringARaceOnlyGoodPicturesOfTheExpectedLiveViewCount) {
    Peer mallory(server.port());
    Game bob("Bob", dir.path(), server.port(), false, 12);
    auto serviced = [&](const std::function<bool()>& done) {
        return [&mallory, done] {
            mallory.client.service();
            return done();
        };
    };
    ASSERT_TRUE(Drive({&bob}, serviced([&] { return mallory.client.inLobby() && bob.last["page"] == "containMainGame"; }), 30));
    mallory.client.createRoom("");
    ASSERT_TRUE(Drive({&bob}, serviced([&] { return mallory.client.inRoom(); }), 10));
    bob.Send("autoplay on");
    bob.Send("open findOpponentsBox");
    ASSERT_TRUE(Drive({&bob}, serviced([&] { return mallory.Got("AskJoinRoom Bob"); }), 20)) << Brief(bob.last);
    mallory.client.call(RpcTarget::Others, "SendJoinRoom", "Mallory;Bob");
    mallory.client.call(RpcTarget::Others, "SendNullAvatar");
    mallory.Instantiate(1, "PreSyncServer");
    mallory.Instantiate(2, "PreSyncServer");  // a second one: not shown
    mallory.client.call(RpcTarget::Others, "SendSyncServer");
    ASSERT_TRUE(Drive({&bob}, serviced([&] { return mallory.Got("SendSyncClient "); }), 10)) << Brief(bob.last);
    mallory.client.call(RpcTarget::Others, "SendStartGame");
    auto racing = [&] { return RaceState(bob.last) == "racing" && bob.last["statusGame"] == "play"; };
    ASSERT_TRUE(Drive({&bob}, serviced(racing), 10)) << Brief(bob.last);

    mallory.client.call(RpcTarget::Others, "SendJoinRoom", "Eve;Bob");
    mallory.client.call(RpcTarget::Others, "SendKickPlayer", "Bob");
    mallory.client.call(RpcTarget::Others, "SendSyncServer");
    mallory.client.call(RpcTarget::Others, "SendStartGame");
    mallory.client.call(RpcTarget::Others, "SendNullAvatar");
    const std::vector<uint8_t> good = Jpeg(60, 80);
    mallory.Update(2, good);  // the refused live view
    Drive({&bob}, serviced([] { return false; }), 1);  // time for it to arrive
    EXPECT_EQ(bob.last["race"]["picturesReceived"], 0) << Brief(bob.last);
    mallory.Update(1, good);
    ASSERT_TRUE(Drive({&bob}, serviced([&] { return bob.last["race"]["picturesShown"] == 1; }), 5)) << Brief(bob.last);
    mallory.Update(1, Jpeg(61, 80));
    mallory.Update(1, Jpeg(600, 800));
    std::vector<uint8_t> rubbish(60000, 0xAB);
    mallory.Update(1, rubbish);
    mallory.Update(1, std::span<const uint8_t>(good).first(good.size() / 2));
    mallory.Bytes(RpcTarget::Others, "SendImage", 300);
    mallory.Update(1, good);
    ASSERT_TRUE(Drive({&bob}, serviced([&] { return bob.last["race"]["picturesShown"] == 2; }), 5)) << Brief(bob.last);
    EXPECT_GE(bob.last["race"]["picturesReceived"].get<int>(), 6) << Brief(bob.last);
    EXPECT_TRUE(racing()) << "nothing of it ended the race: " << Brief(bob.last);
    EXPECT_EQ(bob.last["listNamePlayer"], json::array({"Mallory", "Bob"}));

    mallory.client.leaveRoom();
    ASSERT_TRUE(Drive({&bob}, serviced([&] { return bob.last["race"]["result"] == "win"; }), 10)) << Brief(bob.last);
    EXPECT_EQ(bob.Quit(), 0);
    std::string log = bob.Errors();
    for (const char* refused : {"'PreSyncServer' (object 2) is not expected here", "'SendJoinRoom' from player",
                                "the race is already running", "live picture is not shown"})
        EXPECT_NE(log.find(refused), std::string::npos) << refused;
    EXPECT_EQ(log.find("'PreSyncServer' (object 1) is not expected"), std::string::npos);
}

}  // namespace
