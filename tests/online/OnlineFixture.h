#pragma once
// A headless World with the HTTP service, and a component to own the routines
// under test. Frames advance by the real time that passed, so polling, waits
// and the network move together as in the game.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "platform/net/HttpSystem.h"
#include "platform/scene/World.h"
#include "platform/time/Routine.h"

namespace onlinetest {

class RoutineOwner : public engine::ComponentOf<RoutineOwner> {
public:
    std::string_view typeName() const override { return "RoutineOwner"; }
};

class OnlineFixture : public ::testing::Test {
protected:
    engine::World world;
    engine::HttpSystem& http = world.addSystem<engine::HttpSystem>();
    RoutineOwner& owner = world.createObject("owner").addComponent<RoutineOwner>();

    // Starts `routine` and runs frames until it ends; false on timeout.
    bool run(engine::Routine routine, double timeoutSeconds = 10);
    // Runs frames until `done` holds; false on timeout.
    bool runUntil(const std::function<bool()>& done, double timeoutSeconds = 10);
    // Starts `routine`; `finished` turns true when it ends.
    void start(engine::Routine routine, bool& finished);
};

}  // namespace onlinetest
