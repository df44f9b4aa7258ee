// The promotion carousel with no game, one game and twenty: the strip shows
// only with games, every game has its icon (the template's picture while its
// own cannot be downloaded) and opens its address on a tap, and the strip
// eases onto the icon nearest to where a drag ended, that icon full size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsScene.h"
#include "ads/MoreApps.h"
#include "online/RemoteConfig.h"
#include "online/RemoteSettings.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiSystem.h"

namespace {
// Builds the strip in a small world of its own. The game list and the device's address opener are
// shared by the whole process, so each test fills them anew and TearDown empties them.
class Carousel : public ::testing::Test {
protected:
    // The list must be filled before the strip is built from it. The icon addresses point at the
    // local machine, so no test depends on a network.
    MoreApps& Build(size_t games) {
        RemoteConfig::moreAppsIcons.clear();
        for (size_t i = 0; i < games; ++i)
            RemoteConfig::moreAppsIcons.push_back(
                {"http://127.0.0.1:9/icon" + std::to_string(i) + ".png", "https://games.example/" + std::to_string(i)});
        world.addSystem<engine::UiSystem>();
        world.input().setScreenSize({480, 800});
        engine::SceneObject& canvas = world.createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<engine::RectTransform>().fill();
        strip = &BuildMoreAppsStrip(canvas);
        world.advance(0.05);
        return *strip->findDescendant("Content")->getComponent<MoreApps>();
    }
    void TearDown() override {
        RemoteConfig::moreAppsIcons.clear();
        // The tests' openers hold references to local vectors, which are gone once the test body
        // ends.
        engine::Device::instance().setUrlOpener({});
    }
    // Switched-off children are skipped, so positions in the result count shown icons only.
    std::vector<engine::SceneObject*> Icons(const MoreApps& m) const {
        std::vector<engine::SceneObject*> icons;
        for (size_t i = 0; i < m.object().childCount(); ++i)
            if (m.object().child(i)->activeSelf()) icons.push_back(m.object().child(i));
        return icons;
    }
    engine::World world;
    engine::SceneObject* strip = nullptr;
};
}  // namespace

TEST_F(Carousel, NoGameHidesTheStrip) {
    MoreApps& m = Build(0);
    EXPECT_FALSE(strip->activeSelf());
    EXPECT_TRUE(Icons(m).empty());
}

TEST_F(Carousel, OneGameShowsItsIconFullSizeAndOpensItsAddress) {
    MoreApps& m = Build(1);
    std::vector<std::string> opened;
    // Records the address instead of opening it; true reports success to the caller.
    engine::Device::instance().setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    ASSERT_TRUE(strip->activeSelf());
    auto icons = Icons(m);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0]->name(), "0");
    world.advance(1);
    EXPECT_EQ(icons[0]->transform().localScale().x, 1) << "nothing to ease onto";
    auto* picture = icons[0]->getComponent<engine::RawImage>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->texture, m.listItem->getComponent<engine::RawImage>()->texture)
        << "an icon that cannot be downloaded keeps the template's picture";
    icons[0]->getComponent<engine::Button>()->click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://games.example/0"});
}

TEST_F(Carousel, TwentyGamesEaseOntoTheIconNearestTheDragsEnd) {
    MoreApps& m = Build(20);
    auto icons = Icons(m);
    ASSERT_EQ(icons.size(), 20u);
    EXPECT_EQ(icons[19]->name(), "19");
    auto* bar = m.scrollbar->getComponent<engine::Scrollbar>();
    // A drag let go at 0.52: icon 10 of 0..19 is centred at 10/19, the nearest.
    bar->setValue(0.52f);
    // The test moves no pointer, so it sets both the bar and the position that a drag would leave.
    // From 0.52, icon 10 (0.526) is 0.006 away and icon 9 (0.474) is 0.046 away.
    m.scrollPos = 0.52f;
    // Two seconds in frames of a sixtieth, time enough for the easing to settle.
    for (int i = 0; i < 120; ++i) world.advance(1.0 / 60);
    // The tolerance is tighter than the 0.006 between 0.52 and 10/19, so a bar that never moved
    // would fail.
    EXPECT_NEAR(bar->value(), 10.0f / 19, 0.002f);
    EXPECT_NEAR(icons[10]->transform().localScale().x, 1, 0.01f);
    EXPECT_NEAR(icons[3]->transform().localScale().x, 0.8f, 0.01f);
    std::vector<std::string> opened;
    engine::Device::instance().setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    // Icon 17 is not the centred one: a tap opens the address of the icon tapped, wherever the
    // strip rests.
    icons[17]->getComponent<engine::Button>()->click();
    EXPECT_EQ(opened, std::vector<std::string>{"https://games.example/17"});
}

// The list the remote settings give is capped, and an address that is no web address is never opened.
TEST_F(Carousel, TheListIsCappedAndOnlyWebAddressesOpen) {
    // Each item is itself JSON held in a string, hence the escaped quotes. Item keys count from 1,
    // and the outer brace is closed only in the Accept call.
    std::string values = R"({"moreAppsListCount": 60)";
    for (int i = 1; i <= 60; ++i)
        values += ", \"moreAppsListItem" + std::to_string(i) +
                  R"(": "{\"icon\": \"https://i/x.png\", \"url\": \"https://g/)" + std::to_string(i) + R"(\"}")";
    ASSERT_TRUE(SharedRemoteSettings().Accept(values + "}", "test"));
    RemoteConfig::Load(60);
    EXPECT_EQ(RemoteConfig::moreAppsIcons.size(), static_cast<size_t>(RemoteConfig::kMaxMoreApps));
    // The settings are shared too, so they are emptied here; Build then replaces the capped list
    // with a single game.
    SharedRemoteSettings().Accept("{}", "test");

    MoreApps& m = Build(1);
    // Changed after the build, in the component's own list, which is where a tap looks the address
    // up.
    m.icons[0].url = "javascript:alert(1)";
    std::vector<std::string> opened;
    engine::Device::instance().setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    m.ItemClicked(0);
    // With one game, index 5 lies past the end of the list; the tap must do nothing.
    m.ItemClicked(5);
    EXPECT_TRUE(opened.empty());
}
