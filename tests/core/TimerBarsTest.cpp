#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ModulesFixture.h"
#include "core/PanelShowUseItem.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

// Counts by power-up name, kept outside the fixture so the component can reach it. Reading with []
// inserts a zero entry, so tests that expect empty() must not look up a key first.
std::map<std::string, int> gEnded;

// Stands in for the hero's power-up component: counts the power-ups the bars end.
class PowerUpEnds : public engine::ComponentOf<PowerUpEnds> {
public:
    std::string_view typeName() const override { return "PowerUpEnds"; }
    // Makes the two methods callable by name, so the bars need not know this class. The names and
    // the parameter lists have to match what the bars send.
    static void RegisterOperations(engine::Operations<PowerUpEnds>& ops) {
        ops.add("RemoveMagnetItem", &PowerUpEnds::RemoveMagnetItem);
        ops.add("RemovePowerItem", &PowerUpEnds::RemovePowerItem);
    }
    void RemoveMagnetItem(bool) { ++gEnded["magnet"]; }
    void RemovePowerItem() { ++gEnded["sneaker"]; }
};

class TimerBars : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        Modules::containMesItems = world.createObject("ContainMesItems").handle();
        Modules::panelShowEatItemsLeft = BarTemplate("BarLeft");
        Modules::panelShowEatItemsRight = BarTemplate("BarRight");
        engine::SceneObject& hero = world.createObject("Hero");
        hero.addComponent<PowerUpEnds>();
        Modules::mainCharacter = hero.handle();
        Modules::statusGame = StatusGame::play;
        Modules::timeUseMagnet = Modules::timeUsePower = Modules::timeUseRocket = {1, 1};
    }
    // The handles and the counter are static and outlive the fixture, so they are emptied for the
    // next test.
    void TearDown() override {
        for (engine::Handle* h : {&Modules::containMesItems, &Modules::panelShowEatItemsLeft,
                                  &Modules::panelShowEatItemsRight, &Modules::mainCharacter})
            *h = {};
        gEnded.clear();
        ModulesFixture::TearDown();
    }
    // The templates are created at the top of the world and not under the container, so Bars()
    // does not count them.
    engine::Handle BarTemplate(const char* name) {
        engine::SceneObject& bar = world.createObject(name);
        bar.createChild("Icon").addComponent<engine::Image>();
        bar.createChild("RunTime").addComponent<engine::Image>().fillMethod = engine::FillMethod::Horizontal;
        bar.createChild("Number").addComponent<engine::Text>();
        bar.setActive(false);
        return bar.handle();
    }
    // Lists the bars in the container's child order. A destroyed object can stay in the tree for a
    // while, so those marked for destruction are left out; otherwise a closed bar would still
    // count as open.
    std::vector<PanelShowUseItem*> Bars() {
        std::vector<PanelShowUseItem*> bars;
        engine::SceneObject* parent = Modules::Resolve(Modules::containMesItems);
        for (size_t i = 0; i < parent->childCount(); ++i)
            if (auto* b = parent->child(i)->getComponent<PanelShowUseItem>(); b && !b->object().destroyPending())
                bars.push_back(b);
        return bars;
    }
    // Gives the first live bar of that kind, or null when there is none.
    PanelShowUseItem* Bar(TypeItems kind) {
        for (PanelShowUseItem* b : Bars())
            if (b->codeItemNow == kind) return b;
        return nullptr;
    }

    engine::World world;
};

// Slots and places run in parallel: entry i belongs to the bar that was made i-th.
struct SlotCase {
    bool ownsHeadStart;
    std::vector<int> slots;
    std::vector<engine::Vec2> places;
};

TEST_F(TimerBars, NewBarsTakeTheFreeSlotsOfTheirColumns) {
    // Even slots stand in the left column at x = -490 and odd ones in the right at x = 250, with
    // 60 units between rows: slot 5 is row 5 / 2 = 2, so y = 120. With a head start owned the left
    // column is not used, and the bars take 1, 3 and 5.
    const std::vector<SlotCase> cases{
        {false, {0, 1, 2}, {{-490, 0}, {250, 0}, {-490, 60}}},
        {true, {1, 3, 5}, {{250, 0}, {250, 60}, {250, 120}}},
    };
    for (const SlotCase& c : cases) {
        Modules::totalHeadStart = c.ownsHeadStart ? 1 : 0;
        for (TypeItems kind : {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint})
            Modules::SetPanelShowItem(kind, "IconItem");
        world.advance(1.0 / 3);  // long enough for the drop into the slot
        std::vector<PanelShowUseItem*> bars = Bars();
        ASSERT_EQ(bars.size(), 3u);
        for (size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(bars[i]->numberSlot, c.slots[i]);
            engine::Vec3 at = bars[i]->transform().localPosition();
            EXPECT_NEAR(at.x, c.places[i].x, 1e-3);
            EXPECT_NEAR(at.y, c.places[i].y, 1e-3);
        }
        // Clears the container between the cases. Bars left over would hold their slots and push
        // the second case to higher ones.
        for (PanelShowUseItem* b : bars) b->object().destroy();
        world.advance(1.0 / 60);
    }
}

TEST_F(TimerBars, ASecondPickupRestartsTheRunningBar) {
    Modules::SetPanelShowItem(TypeItems::magnet, "IconMagnet");
    world.advance(0.5);
    PanelShowUseItem* bar = Bar(TypeItems::magnet);
    ASSERT_NE(bar, nullptr);
    // Makes sure the count has really moved, so the zero after the second pickup proves a restart.
    EXPECT_GT(bar->runTimeCool, 20);
    Modules::SetPanelShowItem(TypeItems::magnet, "IconMagnet");
    EXPECT_EQ(Bars().size(), 1u);
    EXPECT_EQ(bar->runTimeCool, 0);
    EXPECT_EQ(bar->totalTime, Modules::SecondsToTimePerFrame(1));
}

TEST_F(TimerBars, TheHoverboardBarCountsTheBoardsLeft) {
    Modules::totalSkis = 4;
    Modules::SetPanelShowItem(TypeItems::hoverboard, "IconSkis");
    // The board in use is not counted: 4 owned leaves 3.
    EXPECT_EQ(Bar(TypeItems::hoverboard)->object().findChild("Number")->getComponent<engine::Text>()->text(), "3");
}

TEST_F(TimerBars, OtherBarsPauseWhileFlyingButFlightBarsCountInAnyStateButOver) {
    Modules::SetPanelShowItem(TypeItems::magnet, "IconMagnet");
    Modules::SetPanelShowItem(TypeItems::jetpack, "IconRocket");
    Modules::useRocket = true;
    world.advance(0.25);
    // A quarter of a second has passed without the magnet bar counting, while the flight bar has
    // gone beyond 10.
    EXPECT_EQ(Bar(TypeItems::magnet)->runTimeCool, 0);
    int jetpack = Bar(TypeItems::jetpack)->runTimeCool;
    EXPECT_GT(jetpack, 10);
    Modules::statusGame = StatusGame::bonusEffect;
    world.advance(0.25);
    EXPECT_GT(Bar(TypeItems::jetpack)->runTimeCool, jetpack);
    Modules::statusGame = StatusGame::over;
    // Two frames at 60 a second are enough for the bars to close when the run is over.
    world.advance(1.0 / 30);
    EXPECT_TRUE(Bars().empty());
    // The magnet bar had a full second to run. Waiting that long shows that a bar closed by the
    // end of the run does not also end its power-up later.
    world.advance(1);
    EXPECT_TRUE(gEnded.empty());
}

TEST_F(TimerBars, ARunOutBarEndsItsPowerUpAndTheBarAboveMovesDown) {
    Modules::timeUseMagnet = {0.6f, 0.6f};  // rounds to 1 s
    Modules::timeUsePower = {3, 3};
    Modules::SetPanelShowItem(TypeItems::magnet, "IconMagnet");    // slot 0
    Modules::SetPanelShowItem(TypeItems::xpoint, "IconX");          // slot 1
    Modules::SetPanelShowItem(TypeItems::sneaker, "IconSneakers");  // slot 2
    // The magnet ends after 1 s, which leaves 0.8 s for its bar to close and the one above to
    // drop. The sneaker bar lasts 3 s, so it is still there to be checked.
    world.advance(1.8);
    EXPECT_EQ(gEnded["magnet"], 1);
    EXPECT_EQ(Bar(TypeItems::magnet), nullptr);
    // Slot 2 moves down to slot 0 in the same column, so y goes from 60 to 0. The bar in slot 1
    // belongs to the other column and stays.
    EXPECT_EQ(Bar(TypeItems::sneaker)->numberSlot, 0);
    EXPECT_NEAR(Bar(TypeItems::sneaker)->transform().localPosition().y, 0, 1e-3);
    EXPECT_EQ(Bar(TypeItems::xpoint)->numberSlot, 1);
}

TEST_F(TimerBars, RemovePanelWithoutContentClosesTheBarOnly) {
    Modules::SetPanelShowItem(TypeItems::magnet, "IconMagnet");
    Bar(TypeItems::magnet)->RemovePanel(false);
    // Half a second is less than the magnet's one second, so the bar cannot have gone by running
    // out.
    world.advance(0.5);
    EXPECT_EQ(Bar(TypeItems::magnet), nullptr);
    EXPECT_TRUE(gEnded.empty());
}

}  // namespace
