// The characters and hoverboards to collect: the catalogue file as the game
// reads it (and a damaged one), and every power-up model and every hoverboard
// worn by every character, on its own bone and where the body is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/HeroTemplate.h"
#include "content/HoverboardModels.h"
#include "content/PowerUpModels.h"
#include "core/Modules.h"
#include "hero/HeroController.h"
#include "hero/HeroPickups.h"
#include "hero/PowerUpTuning.h"
#include "hero/SkisController.h"
#include "models/CharacterCatalogue.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "support/MeshBounds.h"
#include "support/TempDir.h"

namespace {
using testing_support::Box3;

// QUINDLE_SOURCE_DIR has to come from the build as a string. The tests read the content in the
// source tree itself, so an edit to those JSON files can make them fail.
const std::filesystem::path kSource(QUINDLE_SOURCE_DIR);
// Built from kSource, so it has to stay below it: globals of one file are initialised in the order
// they are written.
const std::filesystem::path kTuning = kSource / "content/powerups/tuning.json";

// Joins the world boxes of all the renderers found under the object into one, so a model of many
// parts can be measured as a whole.
Box3 Drawn(const engine::SceneObject& o) {
    Box3 b;
    std::vector<engine::MeshRenderer*> parts;
    o.getComponentsInChildren(parts, true);
    for (engine::MeshRenderer* r : parts) b.add(testing_support::boundsOf(*r));
    return b;
}

// The bone's own parts, not what hangs below it.
Box3 OwnParts(const engine::SceneObject& bone) {
    // Looks one level down only: a renderer on the bone itself or on a grandchild is not counted,
    // and a child without a renderer is skipped.
    Box3 b;
    for (size_t i = 0; i < bone.childCount(); ++i)
        if (auto* r = bone.child(i)->getComponent<engine::MeshRenderer>()) b.add(testing_support::boundsOf(*r));
    return b;
}

// Boxes meet only if their ranges meet on all three axes, and touching counts. With a margin of
// 0.05, a box ending at x = 1 still reaches one starting at 1.04, but not one starting at 1.06.
bool Overlap(const Box3& a, const Box3& b, float margin) {
    return a.min.x <= b.max.x + margin && b.min.x <= a.max.x + margin && a.min.y <= b.max.y + margin &&
           b.min.y <= a.max.y + margin && a.min.z <= b.max.z + margin && b.min.z <= a.max.z + margin;
}

TEST(CharacterCatalogue, SevenCharactersAndTenHoverboardsWithTheCodesTheGameUses) {
    const content::CharacterCatalogue c = content::ReadCharacterCatalogue(kSource / "content/hero/characters.json");
    ASSERT_EQ(c.characters.size(), 7u) << "one a row of the characters' descriptions";
    ASSERT_EQ(c.hoverboards.size(), 10u) << "one a row of the hoverboards' descriptions";
    // Sets drop duplicates, so a size equal to the number of entries proves that no two entries
    // share a row.
    std::set<int> heroRows, skisRows;
    std::set<std::string> bodies;
    for (const content::CharacterLook& h : c.characters) heroRows.insert(h.noteHero), bodies.insert(h.codeBody);
    for (const content::BoardLook& b : c.hoverboards) skisRows.insert(b.noteSkis);
    EXPECT_EQ(heroRows.size(), 7u);
    EXPECT_EQ(skisRows.size(), 10u);
    // Characters may share a body, so this asks for at least four different ones among the seven,
    // not one each.
    EXPECT_GE(bodies.size(), 4u) << "silhouettes and proportions differ";
    // The order in the file matters: the free character and the free hoverboard have to stay first
    // in their lists.
    EXPECT_EQ(c.characters.front().costHero, 0) << "every player starts with the first";
    EXPECT_EQ(c.hoverboards.front().costSkis, 0);
    auto hasHero = [&](const std::string& code) {
        return std::any_of(c.characters.begin(), c.characters.end(), [&](auto& h) { return h.idHero == code; });
    };
    auto hasSkis = [&](const std::string& code) {
        return std::any_of(c.hoverboards.begin(), c.hoverboards.end(), [&](auto& b) { return b.idSkis == code; });
    };
    EXPECT_TRUE(hasHero(Modules::codeHeroReward)) << "sharing unlocks it";
    // This code is written out here, while the hero's comes from Modules, so a change of the bonus
    // board has to be repeated by hand.
    EXPECT_TRUE(hasSkis("002")) << "the welcome bonus gives it";
}

// A damaged file loses only its bad entries; one without anything usable still gives a runner and a board.
TEST(CharacterCatalogue, BadEntriesAreLeftOutAndAnEmptyFileGivesTheBuiltInRunner) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir.path() / "characters.json";
    struct Case {
        const char* json;
        size_t characters, hoverboards;
    };
    // In the first case one character of five should be left: the others name a body that is not
    // listed (N77), repeat 001, have no idHero, or use a part of shape cone. Of the boards, the
    // negative length and the plaid pattern go and 003 stays. The second case is valid JSON of the
    // wrong kind, the third is not JSON at all; both should give one of each.
    const Case cases[] = {
        {R"({"bodies": [{"codeBody": "N01"}],
             "characters": [{"idHero": "001", "codeBody": "N01"}, {"idHero": "002", "codeBody": "N77"},
                            {"idHero": "001", "codeBody": "N01"}, {"codeBody": "N01"},
                            {"idHero": "003", "codeBody": "N01", "parts": [{"bone": "Head", "shape": "cone"}]}],
             "hoverboards": [{"idSkis": "001", "length": -1}, {"idSkis": "002", "pattern": "plaid"}, {"idSkis": "003"}]})",
         1, 1},
        {"[1, 2]", 1, 1},
        {"{not json", 1, 1},
    };
    for (const Case& c : cases) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is read. Opening it again empties it, so nothing of the previous
        // case remains.
        std::ofstream(file) << c.json;
        const content::CharacterCatalogue read = content::ReadCharacterCatalogue(file);
        EXPECT_EQ(read.characters.size(), c.characters) << c.json;
        EXPECT_EQ(read.hoverboards.size(), c.hoverboards) << c.json;
        EXPECT_FALSE(read.bodies.empty());
        // Compares addresses, not values: Body has to return a reference to the entry in the list,
        // and an equal copy would fail.
        EXPECT_EQ(&read.Body(read.characters.front().codeBody), &read.bodies.front());
    }
}

struct Worn {
    // Points at the handle in Modules instead of copying it, so its value is read when the model
    // is put on, after SetUp has built the models.
    engine::Handle* model;
    const char* name;
    const char* bone;
    // With nullptr the model need not touch the body and is checked by its height instead.
    const char* touches;  // the bone whose own parts the model must reach
};

// Each test gets its own world. The vectors hold plain pointers to objects in it, so they are of
// no use once the world is gone.
class EveryCharacterWears : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to run before a test resolves a handle: the models are reached through Modules, not
        // through a result kept here.
        content::BuildPowerUpModels(world, kTuning);
        heroes = content::HeroTemplates(world);
        boards = content::BuildHoverboardModels(world, content::LoadPowerUpTuning(kTuning));
    }
    engine::World world;
    std::vector<engine::SceneObject*> heroes, boards;
};

TEST_F(EveryCharacterWears, EveryPowerUpModelOnItsBoneWhereTheBodyIs) {
    // The bone a model hangs from and the one it must reach can differ: the rocket hangs from Back
    // but is measured against the parts of Spine.
    const Worn models[] = {
        {&Modules::itemShoeLeft, "ShoeLeft", "FootLeft", "FootLeft"},
        {&Modules::itemShoeRight, "ShoeRight", "FootRight", "FootRight"},
        {&Modules::itemMagnet, "Magnet", "HandRight", "HandRight"},
        {&Modules::itemRocket, "Rocket", "Back", "Spine"},
        {&Modules::itemCable, "Cable", "BoardPoint", nullptr},
        {&Modules::itemHotAirBalloon, "HotAirBalloon", "Back", nullptr},
    };
    ASSERT_EQ(heroes.size(), 7u);
    for (engine::SceneObject* hero : heroes) {
        const auto& pickups = *hero->getComponent<HeroPickups>();
        const std::string who = hero->getComponent<HeroController>()->idHero + " (" + pickups.codeBody + ")";
        // Measured before anything is worn, so the box holds the bare body and not the models put
        // on below.
        const Box3 body = Drawn(*hero->findChild("Model"));
        const float soles = body.min.y, middle = 0.5f * (body.min.x + body.max.x);
        for (const Worn& w : models) {
            engine::SceneObject* copy = Modules::SetModelUseItem(hero, pickups.codeBody, Modules::Resolve(*w.model), w.name, true);
            ASSERT_NE(copy, nullptr) << w.name << " has no entry for " << who;
            EXPECT_EQ(copy->parent()->name(), w.bone) << w.name << " on " << who;
            const Box3 m = Drawn(*copy);
            const float centre = 0.5f * (m.min.x + m.max.x);
            // Only the model's centre has to be within the body's width; its sides may stick out.
            EXPECT_TRUE(centre >= body.min.x && centre <= body.max.x) << w.name << " is off " << who << "'s body";
            // The three branches differ in what counts as in place. The hoverbike's lowest point
            // is level with the soles or less than 1 unit below them. The balloon's may be at most
            // 0.3 under the top of the head: for a head ending at 1.8, no lower than 1.5. The name
            // is compared as a string_view because == on two char pointers would compare
            // addresses.
            if (w.touches)
                EXPECT_TRUE(Overlap(m, OwnParts(*hero->findDescendant(w.touches)), 0.05f))
                    << w.name << " does not reach " << w.touches << " of " << who;
            else if (std::string_view(w.name) == "Cable")
                EXPECT_TRUE(m.min.y <= soles && m.min.y > soles - 1) << "the hoverbike is under " << who << "'s feet";
            else
                EXPECT_GE(m.min.y, OwnParts(*hero->findDescendant("Head")).max.y - 0.3f)
                    << "the balloon hangs over " << who << "'s head";
        }
        for (engine::SceneObject* board : boards) {
            engine::SceneObject* ridden = Modules::SetModelUseItem(hero, pickups.codeBody, board, "Skis", true);
            ASSERT_NE(ridden, nullptr) << board->getComponent<SkisController>()->idSkis << " for " << who;
            const Box3 m = Drawn(*ridden);
            const std::string what = board->getComponent<SkisController>()->idSkis + " under " + who;
            // With the soles at 0, the board's lowest point has to be above -0.4 and no higher
            // than 0, which rules out both a gap and a deck cutting into the feet.
            EXPECT_TRUE(m.min.y <= soles && m.min.y > soles - 0.4f) << what << ": the deck right under the soles";
            EXPECT_NEAR(0.5f * (m.min.x + m.max.x), middle, 0.1f) << what << ": centred under the body";
            // Taken off under the same name it was put on with, so the next board goes on a hero
            // without one.
            Modules::RemoveModelUseItem(hero, "Skis");
        }
    }
}

}  // namespace
