/*
 * Builds the run HUD's feedback views in a small world and drives them through the static
 * functions of Modules. SetUp makes the canvas, has the builder fill a PageMainGame with the
 * views, then copies their handles into Modules, where the tests look them up. Each test triggers
 * a view, advances the world and checks the result, by layout rectangles for the timer bars and by
 * active state for the message.
 */
#include <gtest/gtest.h>

#include "../core/ModulesFixture.h"
#include "core/PanelShowUseItem.h"
#include "effects/Gradient.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "ui/PageMainGame.h"
#include "ui/RunFeedbackViews.h"
#include "ui/UiBuilder.h"

namespace {

// The run HUD's feedback views on a 480x800 canvas, registered in Modules as the main page does.
class RunFeedbackViews : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        world.addSystem<engine::AnimationSystem>();  // the messages' clips show and hide them
        engine::SceneObject& canvas = content::UiCanvas(world.createObject("Root"), "Canvas", 0);
        hud = &content::UiFill(canvas, "ContainUIPlay");
        engine::SceneObject& pageObject = world.createObject("MainCamera");
        pageObject.setActive(false);  // the page itself is not started here
        page = &pageObject.addComponent<PageMainGame>();
        page->containMesItems = &content::UiGroup(*hud, "ContainMesItems", {{0, 0.5f}, {80, 0}, {140, 400}});
        // Has to run before the handles are taken: the three panel fields dereferenced below are
        // not set by this fixture.
        content::BuildRunFeedbackViews(*hud, *page);
        Modules::containMesItems = page->containMesItems->handle();
        Modules::panelShowEatItemsLeft = page->panelShowEatItemsLeft->handle();
        Modules::panelShowEatItemsRight = page->panelShowEatItemsRight->handle();
        Modules::panelTextEffectBonus = page->panelTextEffectBonus->handle();
    }
    void TearDown() override {
        // The handles are static and outlive the test, while the world they refer to dies with the
        // fixture after TearDown.
        for (engine::Handle* h : {&Modules::containMesItems, &Modules::panelShowEatItemsLeft,
                                  &Modules::panelShowEatItemsRight, &Modules::panelTextEffectBonus})
            *h = {};
        ModulesFixture::TearDown();
    }
    engine::World world;
    engine::SceneObject* hud = nullptr;
    PageMainGame* page = nullptr;
};

TEST_F(RunFeedbackViews, TimerBarsOfBothColumnsAndSeveralRowsStayOnScreen) {
    for (TypeItems kind : {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint, TypeItems::jetpack,
                           TypeItems::hoverbike, TypeItems::hoverboard})
        Modules::SetPanelShowItem(kind, content::kPowerUpIcons[0]);
    world.advance(0.5);
    engine::UiLayout layout;
    layout.build(world, {480, 800});
    int bars = 0;
    for (const engine::UiElement& e : layout.elements()) {
        if (!e.object->getComponent<PanelShowUseItem>()) continue;
        ++bars;
        EXPECT_GE(e.screenRect.x, 0) << e.object->getComponent<PanelShowUseItem>()->numberSlot;
        EXPECT_LE(e.screenRect.x + e.screenRect.width, 480);
        EXPECT_GE(e.screenRect.y, 0);
        EXPECT_LE(e.screenRect.y + e.screenRect.height, 800);
    }
    // Without this count the bounds checks would pass on a layout with no bars. Six kinds went in,
    // so two kinds sharing one bar would fail here too.
    EXPECT_EQ(bars, 6);
    // A reset of the run empties the bars but keeps the templates.
    Modules::ResetGame();
    world.advance(1.0 / 60);
    EXPECT_EQ(page->containMesItems->childCount(), 0u);
    ASSERT_NE(Modules::Resolve(Modules::panelShowEatItemsLeft), nullptr);
}

TEST_F(RunFeedbackViews, TheBonusRoadMessageShowsInOrangeAndHidesItself) {
    Modules::ShowMessageBonusRoad(2);
    engine::SceneObject* panel = Modules::Resolve(Modules::panelTextEffectBonus);
    ASSERT_TRUE(panel->activeSelf());
    // Found by position, so reordering the panel's children in the builder breaks this lookup.
    engine::SceneObject* first = panel->child(1)->child(0);
    EXPECT_FALSE(first->getComponent<engine::Text>()->text().empty());
    engine::Color end = first->getComponent<Gradient>()->EndColor;
    // The tolerance is tight: 150/255, about 0.5882, would already fail.
    EXPECT_NEAR(end.g, 0.59f, 1e-4);
    world.advance(3);
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
