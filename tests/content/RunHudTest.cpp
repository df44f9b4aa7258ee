// The run HUD as the main scene builds it, on a 480x800 canvas: the item
// buttons and the timer bars keep to their own columns.
#include <gtest/gtest.h>

#include "../core/ModulesFixture.h"
#include "content/MainScene.h"
#include "core/PanelShowUseItem.h"
#include "platform/scene/World.h"
#include "platform/ui/UiLayout.h"
#include "ui/ButtonItemBuy.h"
#include "ui/PageMainGame.h"
#include "ui/UiBuilder.h"

namespace {

class RunHud : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        engine::SceneObject& root = world.createObject("ContainMainGame");
        engine::SceneObject& camera = root.createChild("CamContent").createChild("MainCamera");
        camera.setActive(false);  // the page is not started here: no track, no hero
        page = &camera.addComponent<PageMainGame>();
        content::BuildRunHud(content::UiCanvas(root, "CanvasMain", 0), *page);
        Modules::containMainGame = root.handle();
        Modules::containMesItems = page->containMesItems->handle();
        Modules::containButtonBuy = page->containButtonBuy->handle();
        Modules::panelShowEatItemsLeft = page->panelShowEatItemsLeft->handle();
        Modules::panelShowEatItemsRight = page->panelShowEatItemsRight->handle();
    }
    void TearDown() override {
        for (engine::Handle* h : {&Modules::containMainGame, &Modules::containMesItems, &Modules::containButtonBuy,
                                  &Modules::panelShowEatItemsLeft, &Modules::panelShowEatItemsRight})
            *h = {};
        ModulesFixture::TearDown();
    }

    struct Placed {
        std::vector<engine::Rect> bars, buttons;
    };
    Placed Laid() {
        engine::UiLayout layout;
        layout.build(world, {480, 800});
        Placed placed;
        for (const engine::UiElement& e : layout.elements()) {
            if (e.object->getComponent<PanelShowUseItem>()) placed.bars.push_back(e.screenRect);
            if (e.object->getComponent<ButtonItemBuy>() && e.object != page->panelShowBuyItems)
                placed.buttons.push_back(e.screenRect);
        }
        return placed;
    }
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    engine::World world;
    PageMainGame* page = nullptr;
};

// Bars that came while nothing was owned stand in both columns; head starts
// won in the run bring their button, and the bars make way for it.
TEST_F(RunHud, ItemsWonDuringARunMoveTheBarsOutOfTheButtonsColumn) {
    Modules::totalHeadStart = Modules::totalScoreBooster = 0;
    page->CreateButtonItemBuys();
    for (TypeItems kind : {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint})
        Modules::SetPanelShowItem(kind, "");
    world.advance(0.5);
    ASSERT_EQ(Laid().bars.size(), 3u);
    Modules::BonusMissionsChallenge(3, "", 2);  // a mission's prize: two head starts
    world.advance(0.5);
    Placed placed = Laid();
    ASSERT_EQ(placed.buttons.size(), 1u) << "the head-start button came in";
    ASSERT_EQ(placed.bars.size(), 3u);
    for (const engine::Rect& bar : placed.bars) EXPECT_FALSE(Overlap(bar, placed.buttons[0]));
    for (size_t i = 0; i < page->containMesItems->childCount(); ++i)
        EXPECT_EQ(page->containMesItems->child(i)->getComponent<PanelShowUseItem>()->numberSlot % 2, 1);
}

}  // namespace
