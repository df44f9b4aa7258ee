/*
 * Runs the endpoint parser over a table of texts and checks whether each is accepted and, if so,
 * which host and port come out.
 */
#include <gtest/gtest.h>

#include "platform/net/rooms/RoomEndpoint.h"

// For rows with valid false, host and port are placeholders that are never compared.
struct EndpointCase {
    const char* text;
    bool valid;
    const char* host;
    uint16_t port;
};
class RoomEndpointParse : public ::testing::TestWithParam<EndpointCase> {};

TEST_P(RoomEndpointParse, AcceptsHostColonPortOnly) {
    auto e = engine::parseRoomEndpoint(GetParam().text);
    ASSERT_EQ(e.has_value(), GetParam().valid) << GetParam().text;
    // A correctly rejected text has no value to look into.
    if (!e) return;
    EXPECT_EQ(e->host, GetParam().host);
    EXPECT_EQ(e->port, GetParam().port);
}

// Port 0 is accepted and 65536 is refused, being one more than a uint16_t holds. A bracketed IPv6
// address is refused too.
INSTANTIATE_TEST_SUITE_P(
    Text, RoomEndpointParse,
    ::testing::Values(EndpointCase{"127.0.0.1:7400", true, "127.0.0.1", 7400},
                      EndpointCase{"rooms.example.org:1", true, "rooms.example.org", 1},
                      EndpointCase{"0.0.0.0:0", true, "0.0.0.0", 0}, EndpointCase{"127.0.0.1", false, "", 0},
                      EndpointCase{":7400", false, "", 0}, EndpointCase{"host:", false, "", 0},
                      EndpointCase{"host:65536", false, "", 0}, EndpointCase{"host:-1", false, "", 0},
                      EndpointCase{"host:74x", false, "", 0}, EndpointCase{"[::1]:7400", false, "", 0},
                      EndpointCase{"a b:7400", false, "", 0}));
