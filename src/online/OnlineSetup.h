#pragma once
// Brings the score server's client up at start-up: the HTTP service of the
// World with the configured transfer limits, the request addresses in
// Modules, the one set of multiplayer result counters every post shares, and
// the request for the remote settings.
#include "online/OnlineSettings.h"
#include "online/PostScore.h"
#include "online/ResultCounters.h"

namespace engine {
class HttpClient;
class World;
}  // namespace engine

void InstallOnline(engine::World& world, const OnlineSettings& settings);

// Modules.winNow, loseNow and failNow, with the results posts have in flight.
ResultCounters& SharedResultCounters();

// The World's HTTP client (InstallOnline adds it when missing).
engine::HttpClient& OnlineClient(engine::World& world);

// What a score post sends now: the device id, fbName, fbLinkAvatar, totalScore,
// the saved country code ("CodeCountry") and the install's signer (which takes
// the next post counter).
ScorePostInput CurrentScorePost();
