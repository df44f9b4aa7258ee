// A running track (moving frame, ground seams, segments recycled by hiding and
// showing them, coins met and hidden, a body switching between kinematic and
// dynamic) and looping animation must not allocate per frame.

#include "PhysicsFixture.h"
#include "platform/anim/Animator.h"
#include "platform/data/ContentFile.h"
#include "platform/core/AllocationCounter.h"

namespace physics_test {
namespace {

class SteadyRun : public PhysicsFixture {};

TEST_F(SteadyRun, FramesAllocateNothing) {
    world.addSystem<AnimationSystem>();
    SceneObject& hero = bodyWithChildBox("hero", {0, 1.0f, 0}, {1, 2, 1}, true);
    std::vector<SceneObject*> pieces;
    for (int i = 0; i < 4; ++i) {
        SceneObject& seg = box("seg", {0, -0.5f, -10.0f + 10.0f * i}, {15, 1, 10});
        box("coin", {0, 1, 0}, {0.5f, 0.5f, 0.5f}, true, &seg).transform().setLocalPosition({0, 1.5f, 2});
        pieces.push_back(&seg);
    }
    auto controller = AnimatorController::fromContent(ContentFile(R"({"default": "Run",
        "clips": [{"name": "Run", "length": 0.4, "loop": true, "tracks": [{"bone": "collider", "scale": [[0, 1,1,1], [0.2, 1,1.02,1], [0.4, 1,1,1]]}]}],
        "states": [{"name": "Run", "clip": "Run"}]})", "test").root());
    hero.addComponent<Animator>().setController(std::make_shared<AnimatorController>(*controller));

    struct HideCoins : ComponentOf<HideCoins> {
        std::string_view typeName() const override { return "HideCoins"; }
        void onTriggerEnter(Collider& other) override { other.object().setActive(false); }
    };
    hero.addComponent<HideCoins>();
    auto& rb = *hero.getComponent<RigidBody>();
    auto run = [&](int n) {
        for (int f = 0; f < n; ++f) {
            for (SceneObject* p : pieces) {
                p->transform().translate({0, 0, -1.0f});
                if (p->transform().position().z < -15.0f) {
                    p->setActive(false);
                    p->transform().translate({0, 0, 40.0f});
                    p->child(0)->setActive(true);
                    p->setActive(true);
                }
            }
            if (f % 60 == 0) rb.setKinematic(!rb.isKinematic());
            physics.moveFrame({0, 0, -1.0f});
            world.advanceFrame(1.0 / 60);
        }
    };
    run(240);  // every container reaches its working size
    auto& log = *hero.getComponent<ContactLog>();
    log.calls.reserve(4096);
    size_t before = log.calls.size();
    uint64_t allocations = allocationCount();
    run(600);
    EXPECT_EQ(allocationCount() - allocations, 0u);
    EXPECT_GT(log.calls.size(), before);  // coins kept passing: contacts were really happening
}

}  // namespace
}  // namespace physics_test
