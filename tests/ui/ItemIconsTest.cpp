// The pictures of the goods and the tutorial's arrow: each good is its own
// shape (not one badge in several colours), and the menu shows each where it
// belongs. The sheet is written to item_icons.png in the build folder for a
// person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/MainScene.h"
#include "platform/render/ImageTexture.h"
#include "platform/render/PngFile.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "ui/PageMainGame.h"
#include "ui/RunFeedbackViews.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace {

const char* const kGoods[] = {content::kIconCoin,         content::kIconKey,         content::kIconHoverboard,
                              content::kIconHeadStart,    content::kIconScoreBooster, content::kIconAvatarNull};

float Luminance(engine::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// Each pixel as clear, darker or lighter than the picture's middle tone: the
// picture's shape, whatever its colours.
std::vector<int> Shape(const engine::Picture& p) {
    std::vector<float> tones;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.pixel(x, y).a >= 0.5f) tones.push_back(Luminance(p.pixel(x, y)));
    std::nth_element(tones.begin(), tones.begin() + static_cast<long>(tones.size() / 2), tones.end());
    float middle = tones.empty() ? 0 : tones[tones.size() / 2];
    std::vector<int> shape;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            engine::Color c = p.pixel(x, y);
            shape.push_back(c.a < 0.5f ? 0 : Luminance(c) < middle ? 1 : 2);
        }
    return shape;
}

class ItemIcons : public ::testing::Test {
protected:
    void SetUp() override {
        content::AddUiSprites(world);
        content::AddPowerUpIcons(world);
    }
    const engine::Picture& Icon(const char* name) {
        const engine::ImageTexture* t = engine::SpriteLibrary::of(world).find(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->picture() : empty;
    }
    engine::World world;
    engine::Picture empty;
};

TEST_F(ItemIcons, EachGoodHasItsOwnShape) {
    std::vector<std::vector<int>> shapes;
    // Three times the size, over the colour of the HUD's pills.
    engine::Picture sheet(192 * static_cast<int>(std::size(kGoods)), 192);
    for (size_t i = 0; i < std::size(kGoods); ++i) {
        const engine::Picture& p = Icon(kGoods[i]);
        ASSERT_EQ(p.width, 64) << kGoods[i];
        ASSERT_EQ(p.height, 64);
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 192; ++x) {
                engine::Color c = p.pixel(x / 3, y / 3);
                auto over = [&](float v, float back) { return v * c.a + back * (1 - c.a); };
                sheet.setPixel(192 * static_cast<int>(i) + x, y, {over(c.r, 0.08f), over(c.g, 0.14f), over(c.b, 0.3f), 1});
            }
        shapes.push_back(Shape(p));
        long drawn = std::count_if(shapes.back().begin(), shapes.back().end(), [](int s) { return s != 0; });
        EXPECT_GT(drawn, 64 * 64 / 8) << kGoods[i] << " fills enough of its square to read";
    }
    EXPECT_TRUE(engine::writePng(sheet, std::string(QUINDLE_BUILD_DIR) + "/item_icons.png"));
    for (size_t a = 0; a < shapes.size(); ++a)
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            long differ = 0;
            for (size_t i = 0; i < shapes[a].size(); ++i) differ += shapes[a][i] != shapes[b][i] ? 1 : 0;
            EXPECT_GT(differ, 64 * 64 / 8) << kGoods[a] << " and " << kGoods[b] << " look alike";
        }
}

TEST_F(ItemIcons, TheGuideArrowPointsLeft) {
    const engine::Picture& arrow = Icon(content::kSpriteGuideArrow);
    ASSERT_GT(arrow.width, arrow.height) << "drawn lying, to be turned";
    // The head's full height stands near the left end; the right end is only the shaft.
    auto column = [&](int x) {
        int n = 0;
        for (int y = 0; y < arrow.height; ++y) n += arrow.pixel(x, y).a > 0.5f ? 1 : 0;
        return n;
    };
    EXPECT_GT(column(arrow.width / 3), arrow.height * 3 / 4);
    EXPECT_GT(column(arrow.width - 8), 0);
    EXPECT_LT(column(arrow.width - 8), arrow.height / 2);
    EXPECT_EQ(column(1), 0) << "the tip is a point, not a bar's end";
}

TEST_F(ItemIcons, TheMenuCountsHoverboardsUnderTheHoverboardIcon) {
    engine::SceneObject& canvas = content::UiCanvas(world.createObject("Root"), "Canvas", 0);
    engine::SceneObject& pageObject = world.createObject("MainCamera");
    pageObject.setActive(false);
    PageMainGame& page = pageObject.addComponent<PageMainGame>();
    content::BuildMenu(canvas, page);
    engine::SceneObject* counter = canvas.findDescendant("SkisMenu");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->findChild("Icon")->getComponent<engine::Image>()->sprite, content::kIconHoverboard);
    EXPECT_EQ(content::kPowerUpIcons[0], std::string(content::kIconHoverboard)) << "the hoverboard's timer bar too";
}

}  // namespace
