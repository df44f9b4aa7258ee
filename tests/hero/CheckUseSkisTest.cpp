/*
 * Runs one hero through three cases in a single world and reads, after each advance, whether the
 * board on its back is active. The board shows with 2 owned and a bare bone, and hides with none
 * owned or with a child called "Skis" on the bone.
 */
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "hero/CheckUseSkis.h"
#include "platform/scene/World.h"

namespace {

struct CarriedBoardCase {
    int owned;
    bool attached;
    bool shown;
};

TEST(CheckUseSkis, TheMenuHeroCarriesABoardOnlyWhenOwnedAndNoneIsAttached) {
    engine::World world;
    engine::SceneObject& hero = world.createObject("Hero");
    engine::SceneObject& bone = hero.createChild("BoardPoint");
    engine::SceneObject& carried = hero.createChild("BoardOnBack");
    auto& check = hero.addComponent<CheckUseSkis>();
    check.boneControllSkis = &bone;
    check.meshShowSkis = &carried;
    // The count is global, so it is put back at the end; otherwise the last case's 2 would carry
    // over into later tests.
    int saved = Modules::totalSkis;
    for (const CarriedBoardCase& c : {CarriedBoardCase{2, false, true}, CarriedBoardCase{0, false, false},
                                      CarriedBoardCase{2, true, false}}) {
        Modules::totalSkis = c.owned;
        engine::SceneObject* board = c.attached ? &bone.createChild("Skis") : nullptr;
        world.advance(0.1);
        EXPECT_EQ(carried.activeSelf(), c.shown) << c.owned << " " << c.attached;
        if (board) board->destroy();
        world.advance(1.0 / 60);
    }
    Modules::totalSkis = saved;
}

}  // namespace
