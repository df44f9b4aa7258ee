/*
 * Two real clients in one room exchange remote calls through a server, to check who receives a
 * call, in what form and order, and which calls the client turns down by itself. A call returns at
 * once with a local verdict; its arrival shows later in a player's EventLog, once eventually() has
 * pumped the clients. The server runs on its own thread, so the waits list only the two players.
 * Each test gets a new server and room, so logs start empty of calls.
 */
#include <gtest/gtest.h>

#include "RoomHarness.h"

using namespace rooms_test;
using engine::RpcArgKind;
using engine::RpcTarget;

// The order test sends 300 calls from each player in quick succession. Calls over the rate limit
// are dropped, and then the expected totals would never be reached; a burst of 2000 leaves ample
// room.
rooms::RoomServerSettings generousRate() {
    rooms::RoomServerSettings s = testSettings();
    s.messageBurst = 2000;
    return s;
}

class RemoteCalls : public ::testing::Test {
protected:
    // The order of these members matters: the server must be listening before makePair() uses its
    // port, and the references bind to players that pair owns.
    ServerOnThread server{generousRate()};
    Pair pair = makePair(server.port());
    TestPlayer& master = *pair.master;
    TestPlayer& other = *pair.other;
};

TEST_F(RemoteCalls, EachTargetReachesExactlyItsPlayers) {
    struct Case {
        TestPlayer* sender;
        RpcTarget to;
        bool masterGets, otherGets;
    };
    // A call to Master sent by the master itself is expected to come back through the server,
    // unlike its own copy of a call to All.
    const Case cases[] = {
        {&master, RpcTarget::Others, false, true}, {&other, RpcTarget::Others, true, false},
        {&other, RpcTarget::Master, true, false},  {&master, RpcTarget::Master, true, false},
        {&master, RpcTarget::All, true, true},     {&other, RpcTarget::All, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A name of its own for each case, Case0 to Case5, because the logs are not cleared and
        // still hold the calls of earlier cases.
        std::string method = "Case" + std::to_string(n++);
        auto got = [&](TestPlayer& p) {
            for (const auto& call : p.log.calls)
                if (call.method == method) return call.sender == c.sender->client.self() && call.argument == "payload";
            return false;
        };
        uint64_t relayedBefore = server.counts().relayed;
        ASSERT_TRUE(c.sender->client.call(c.to, method, "payload"));
        // Comparing bools with >= waits only for the deliveries that are expected. For Others sent
        // by the master, false >= false holds at once on its side, while the other side must turn
        // true. Unwanted deliveries are left to the exact checks below.
        ASSERT_TRUE(eventually([&] { return got(master) >= c.masterGets && got(other) >= c.otherGets; }, pair.both()))
            << method;
        // One delivery by the server whatever the target (a call to all runs
        // here locally); counted before it could arrive.
        EXPECT_EQ(server.counts().relayed - relayedBefore, 1u) << method;
        EXPECT_EQ(got(master), c.masterGets) << method;
        EXPECT_EQ(got(other), c.otherGets) << method;
    }
}

TEST_F(RemoteCalls, ArgumentsArriveIntactInEveryForm) {
    std::vector<uint8_t> picture(3000);
    // The pattern starts with a zero byte and wraps at 256 (index 37 gives 259, stored as 3), so a
    // receiver that stopped at a zero would fail. At 3000 bytes the call is also larger than
    // ENet's default MTU and travels in fragments.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i * 7);
    ASSERT_TRUE(master.client.call(RpcTarget::Others, "SendNullAvatar"));
    ASSERT_TRUE(master.client.call(RpcTarget::Others, "SendJoinRoom", "Ann;Bob"));
    ASSERT_TRUE(master.client.callBytes(RpcTarget::Others, "SendSyncAvatar", picture));
    ASSERT_TRUE(eventually([&] { return other.log.calls.size() == 3; }, pair.both()));
    EXPECT_EQ(other.log.calls[0].kind, RpcArgKind::None);
    EXPECT_EQ(other.log.calls[0].argument, "");
    EXPECT_EQ(other.log.calls[1].kind, RpcArgKind::Text);
    EXPECT_EQ(other.log.calls[1].argument, "Ann;Bob");
    EXPECT_EQ(other.log.calls[2].kind, RpcArgKind::Bytes);
    EXPECT_EQ(other.log.calls[2].argument, std::string(picture.begin(), picture.end()));
}

TEST_F(RemoteCalls, ArriveInTheOrderEachPlayerSentThem) {
    constexpr int kCalls = 300;
    for (int i = 0; i < kCalls; ++i) {
        ASSERT_TRUE(master.client.call(RpcTarget::Others, "Seq", std::to_string(i)));
        ASSERT_TRUE(other.client.call(RpcTarget::Master, "Seq", std::to_string(i)));
        // Pumps at i = 0, 50 and so on up to 250, so that sending and receiving overlap instead of
        // all 600 calls going out first.
        if (i % 50 == 0) master.pump(), other.pump();
    }
    ASSERT_TRUE(eventually([&] { return master.log.calls.size() == kCalls && other.log.calls.size() == kCalls; },
                           pair.both()));
    // Each log holds only the opposite player's calls, as Others and Master both leave out the
    // sender here, so the index is the sequence number.
    for (int i = 0; i < kCalls; ++i) {
        EXPECT_EQ(other.log.calls[i].argument, std::to_string(i));
        EXPECT_EQ(master.log.calls[i].argument, std::to_string(i));
    }
}

TEST_F(RemoteCalls, PingIsMeasuredOnLoopback) {
    // Many round trips let ENet's estimate fall from its starting guess of
    // 500 ms. ENet counts every measured round trip as at least 1 ms, so 0
    // can only mean that none was measured.
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(master.client.call(RpcTarget::Master, "Echo"));
    // The bound of 100 ms lies far below the starting guess, so the wait cannot end before real
    // samples have pulled the estimate down.
    ASSERT_TRUE(eventually([&] { return master.log.calls.size() == 40 && master.client.pingMs() < 100; }, pair.both()));
    EXPECT_GE(master.client.pingMs(), 1);
}

TEST_F(RemoteCalls, CallsAreRefusedLocallyWhenTheyCannotBeSent) {
    EXPECT_FALSE(master.client.call(RpcTarget::Others, ""));
    EXPECT_FALSE(master.client.call(RpcTarget::Others, std::string(65, 'x')));
    std::vector<uint8_t> huge(70 * 1024);
    EXPECT_FALSE(master.client.callBytes(RpcTarget::Others, "TooBig", huge)) << "over the server's message limit";
    // Nothing is pumped between leaving and the next call, so the refusal has to follow from the
    // request to leave, not from the server's answer.
    ASSERT_TRUE(master.client.leaveRoom());
    EXPECT_FALSE(master.client.call(RpcTarget::Others, "Late"));
}
