/*
 * Checks that a warmed-up world runs its update, fixed update, late update and repeating calls
 * without touching the heap, by comparing allocationCount() before and after many frames.
 */
#include <gtest/gtest.h>

#include "platform/core/AllocationCounter.h"
#include "platform/scene/World.h"

using namespace engine;

namespace {
class Mover : public ComponentOf<Mover> {
public:
    std::string_view typeName() const override { return "Mover"; }
    static void RegisterOperations(Operations<Mover>& ops) { ops.add("Tick", &Mover::Tick); }
    void onAttach() override {
        enableUpdate();
        enableFixedUpdate();
        enableLateUpdate();
        // First due at 0.1 s, so the one-second warm-up already includes several Tick calls.
        invokeRepeating("Tick", 0.1f, 0.1f);
    }
    void update(float dt) override { transform().translate({0, 0, dt}); }
    void fixedUpdate(float dt) override { transform().translate({dt, 0, 0}); }
    void lateUpdate(float) override { (void)transform().position(); }
    void Tick() { ++ticks; }
    int ticks = 0;
};

// Steady frames of ticking components and repeating calls allocate nothing.
TEST(FrameAllocation, SteadyFramesAllocateNothing) {
    World world;
    for (int i = 0; i < 100; ++i) world.createObject("o" + std::to_string(i)).addComponent<Mover>();
    world.advance(1.0);  // attach, start and let every container reach its size
    uint64_t before = allocationCount();
    // These frames cover ten seconds, in which each Mover's Tick falls due about a hundred times.
    for (int i = 0; i < 600; ++i) world.advanceFrame(1.0 / 60);
    EXPECT_EQ(allocationCount() - before, 0u);
}
}  // namespace
