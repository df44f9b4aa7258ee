#pragma once
// The shared record at its start values, the tutorial off, the global random
// seeded and a fresh world current: the ground every world-level fixture
// builds on.
#include "ModulesFixture.h"

#include "platform/core/Random.h"
#include "platform/scene/World.h"

class WorldFixture : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        Modules::gameGuide = "NO";
        engine::Random::global().seed(7);
        world.makeCurrent();
    }

    engine::World world;
};
