// The rating dialog and its star row: which choices open the store page, and
// that any rating, unlike closing, stops the offer for good.
#include "ui/MessageRate.h"

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "ui/RateUs.h"

using namespace engine;

namespace {
// Puts the dialog and a row of five stars in one small scene. Addresses the dialog asks to open
// are collected in a list, so no browser starts.
class RatingDialog : public ::testing::Test {
protected:
    void SetUp() override {
        SaveLoadData::UseStore(&store);
        // Returning true reports the address as opened. The lambda holds this, so TearDown has to
        // remove it before the fixture is gone.
        Device::instance().setUrlOpener([this](const std::string& url) { opened.push_back(url); return true; });
        SceneObject& root = world.createObject("RateBox");
        rate = &root.addComponent<MessageRate>();
        rate->storeSite = "https://quindle.games/";
        SceneObject& row = root.createChild("RateUs");
        stars = &row.addComponent<RateUs>();
        stars->star_yellow = "yellow";
        stars->star_gray = "gray";
        // The order of creation is the order of choice: index 0 is the first star, index 4 the
        // fifth.
        for (int i = 0; i < 5; ++i) {
            SceneObject& s = row.createChild("Star" + std::to_string(i));
            s.addComponent<Image>();
            stars->stars.push_back(&s);
        }
        // Both values are static, so a rating left by another test would otherwise leak into this
        // one.
        Modules::clickRate = 0;
        RateUs::starNum = 0;
    }
    void TearDown() override {
        SaveLoadData::UseStore(nullptr);
        Device::instance().setUrlOpener(nullptr);
        Modules::clickRate = 0;
        RateUs::starNum = 0;
    }
    // Turns the row into a string such as "***..", with a star for each yellow sprite and a dot
    // for any other, so a failure can be read at a glance.
    std::string Look() {
        std::string s;
        for (SceneObject* o : stars->stars) s += o->getComponent<Image>()->sprite == "yellow" ? '*' : '.';
        return s;
    }

    World world;
    PreferenceStore store;
    MessageRate* rate = nullptr;
    RateUs* stars = nullptr;
    std::vector<std::string> opened;
};

struct StarCase { int index; const char* look; bool opensStore; };
class StarChoices : public RatingDialog, public ::testing::WithParamInterface<StarCase> {};

// The stars are chosen first and the rate button pressed afterwards, the order a player follows.
// The rating must also be in the save, not just in memory.
TEST_P(StarChoices, LightTheStarsUpToTheChoiceAndOnlyFourOrFiveOpenTheStore) {
    stars->selectStars(GetParam().index);
    EXPECT_EQ(Look(), GetParam().look);
    rate->ButtonRateClick();
    EXPECT_EQ(opened.size(), GetParam().opensStore ? 1u : 0u);
    if (!opened.empty()) { EXPECT_EQ(opened[0], "https://quindle.games/store/apps/details?id=com.quindle.runner"); }
    EXPECT_EQ(Modules::clickRate, 1) << "any rating ends the offer";
    EXPECT_EQ(SaveLoadData::LoadData("SaveRateGame", true), "1");
}
// Indexes count from zero, so 3 means four stars and is the lowest that opens the store.
// Out-of-range 7 and -1 light no star and open nothing, yet pressing the button still ends the
// offer.
INSTANTIATE_TEST_SUITE_P(Rating, StarChoices,
                         ::testing::Values(StarCase{0, "*....", false}, StarCase{2, "***..", false},
                                           StarCase{3, "****.", true}, StarCase{4, "*****", true},
                                           StarCase{7, ".....", false}, StarCase{-1, ".....", false}));

// Closing leaves clickRate at 0. After that five stars are chosen, which would normally open the
// store, so the empty list is due to the site's ftp scheme alone; the rating still counts.
TEST_F(RatingDialog, ClosingKeepsTheOfferAndABadStoreSiteOpensNothing) {
    rate->ButtonCloseClick();
    EXPECT_EQ(Modules::clickRate, 0);
    rate->storeSite = "ftp://quindle.games/";
    stars->selectStars(4);
    rate->ButtonRateClick();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(Modules::clickRate, 1);
}
}  // namespace
