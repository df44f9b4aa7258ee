/*
 * Steps the score counter by hand through fixedUpdate and compares number, font size and colour
 * with expected values. Ten steps of 0.02 s do the counting, and by the eleventh the original look
 * is back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "ui/EffectUpScore.h"

namespace {

// Each step adds a tenth of the difference. From 500 to 505 that is 0.5, so step one reaches
// 500.5, shown as 500, and step three 501.5, shown as 502.
struct CountCase {
    float from, to;
    std::vector<std::string> shown;  // after each of the ten steps (halves to even), then settled
};

TEST(EffectUpScore, CountsUpSwellsAndSettlesBack) {
    const std::vector<CountCase> cases{
        {0, 1000, {"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1000"}},
        {500, 505, {"500", "501", "502", "502", "502", "503", "504", "504", "504", "505", "505"}},
    };
    for (const CountCase& c : cases) {
        engine::World world;
        engine::SceneObject& o = world.createObject("Score");
        auto& text = o.addComponent<engine::Text>();
        text.fontSize = 30;
        text.color = {1, 1, 1, 1};
        auto& effect = o.addComponent<EffectUpScore>();
        // The case from 0 leaves the start out, which also tests its default.
        c.from == 0 ? effect.StartEffect(c.to) : effect.StartEffect(c.to, c.from);
        std::vector<int> sizes;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            effect.fixedUpdate(0.02f);
            EXPECT_EQ(text.text(), c.shown[i]) << c.to << " step " << i;
            sizes.push_back(text.fontSize);
        }
        EXPECT_EQ(sizes[4], 35);  // the swell peaks halfway, yellow
        EXPECT_NEAR(text.color.b, 1, 1e-4);
        EXPECT_EQ(text.fontSize, 30);
        EXPECT_FALSE(effect.running());
    }
}

}  // namespace
