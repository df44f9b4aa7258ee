// Rooms spread over several service threads: the two players of a room are
// mostly served by different threads, which must relay everything between
// them in order and act for each other (a kick, a departure) without losing
// or misdirecting a message.
#include <gtest/gtest.h>

#include "RoomHarness.h"

using namespace rooms_test;

namespace {

// Every room takes two players, so the fixture connects 24 clients.
constexpr int kRooms = 12;
constexpr int kCalls = 40;

class RoomsOverFourThreads : public ::testing::Test {
protected:
    // The order matters: everyone is in the lobby before rooms are created, and every master is
    // inside its room before the second player asks to join it by name. When this ends, each
    // client sees two players in its room.
    void SetUp() override {
        players = connectPlayers(server.port(), 2 * kRooms);
        all = pumpables(players);
        ASSERT_TRUE(eventually([&] { return everyone([](TestPlayer& p) { return p.client.inLobby(); }); }, all));
        for (int r = 0; r < kRooms; ++r) ASSERT_TRUE(master(r).client.createRoom("Room" + std::to_string(r)));
        ASSERT_TRUE(eventually([&] { return mastersIn(); }, all));
        for (int r = 0; r < kRooms; ++r) ASSERT_TRUE(other(r).client.joinRoom("Room" + std::to_string(r)));
        ASSERT_TRUE(eventually([&] { return everyone([](TestPlayer& p) { return p.client.room().players.size() == 2; }); }, all));
    }
    bool everyone(const std::function<bool(TestPlayer&)>& f) {
        for (auto& p : players)
            if (!f(*p)) return false;
        return true;
    }
    bool mastersIn() {
        for (int r = 0; r < kRooms; ++r)
            if (!master(r).client.inRoom()) return false;
        return true;
    }
    // Players are paired by index: room r owns entries 2r and 2r + 1, so room 3 is played by
    // entries 6 (its creator) and 7.
    TestPlayer& master(int r) { return *players[2 * r]; }
    TestPlayer& other(int r) { return *players[2 * r + 1]; }

    rooms::RoomServerSettings generous() {
        rooms::RoomServerSettings s = testSettings();
        // The tests send 40 calls per player in one go, so the burst is raised to 160 to keep the
        // server's message limit out of the way.
        s.messageBurst = 4 * kCalls;
        return s;
    }
    // Declared before the players, so it is destroyed after them and their connections never
    // outlive it.
    ServerOnThread server{generous(), 4};
    std::vector<std::unique_ptr<TestPlayer>> players;
    std::vector<Pumpable*> all;
};

TEST_F(RoomsOverFourThreads, CallsReachOnlyThePartnerAndInTheOrderSent) {
    for (int i = 0; i < kCalls; ++i)
        for (int r = 0; r < kRooms; ++r) {
            ASSERT_TRUE(master(r).client.call(engine::RpcTarget::Others, "Step", std::to_string(r) + ":" + std::to_string(i)));
            ASSERT_TRUE(other(r).client.call(engine::RpcTarget::Master, "Back", std::to_string(r) + ":" + std::to_string(i)));
        }
    // Waiting for at least 40 calls lets the exact count below catch a surplus one, such as a call
    // relayed into the wrong room.
    ASSERT_TRUE(eventually([&] { return everyone([](TestPlayer& p) { return p.log.calls.size() >= kCalls; }); }, all));
    for (int r = 0; r < kRooms; ++r)
        for (TestPlayer* p : {&master(r), &other(r)}) {
            ASSERT_EQ(p->log.calls.size(), static_cast<size_t>(kCalls)) << "room " << r << ": nothing from another room";
            TestPlayer& partner = p == &master(r) ? other(r) : master(r);
            for (int i = 0; i < kCalls; ++i) {
                // The argument carries room and sequence number, "3:7" for the eighth call in room
                // 3, so a misdirected, lost or reordered call shows up here.
                EXPECT_EQ(p->log.calls[i].argument, std::to_string(r) + ":" + std::to_string(i)) << "in order";
                EXPECT_EQ(p->log.calls[i].sender, partner.client.self());
            }
        }
}

TEST_F(RoomsOverFourThreads, AKickAndADepartureReachThePartnerAndFreeTheRoom) {
    for (int r = 0; r < kRooms; ++r) {
        // Odd rooms lose their second player by a kick and even rooms lose their master by a
        // departure, which makes 6 kicks in 12 rooms.
        if (r % 2) ASSERT_TRUE(master(r).client.kickPlayer(other(r).client.self()));
        else ASSERT_TRUE(master(r).client.leaveRoom());
    }
    // The first condition fits whoever is gone, the second whoever stays behind alone.
    ASSERT_TRUE(eventually([&] { return everyone([](TestPlayer& p) { return p.client.inLobby() || p.client.room().players.size() == 1; }); }, all));
    for (int r = 0; r < kRooms; ++r) {
        TestPlayer& gone = r % 2 ? other(r) : master(r);
        TestPlayer& stays = r % 2 ? master(r) : other(r);
        EXPECT_TRUE(gone.log.has("left")) << "room " << r;
        // In odd rooms the master simply keeps its role; in even rooms the remaining player must
        // have taken it over.
        EXPECT_TRUE(stays.client.isMaster()) << "room " << r;
        EXPECT_TRUE(eventually([&] { return stays.log.has("player-left " + std::to_string(gone.client.self())); }, all));
    }
    EXPECT_EQ(server.counts().kicked, static_cast<uint64_t>(kRooms / 2));
    for (int r = 0; r < kRooms; ++r) {
        TestPlayer& stays = r % 2 ? master(r) : other(r);
        ASSERT_TRUE(stays.client.leaveRoom());
    }
    ASSERT_TRUE(eventually([&] { return server.counts().rooms == 0; }, all)) << "every room removed once";
}

}  // namespace
