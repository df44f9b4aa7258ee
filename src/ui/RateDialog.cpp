// The rating dialog: title, a row of five stars, a note and the rate button.
#include <array>
#include <cmath>
#include <string>

#include "platform/render/Picture.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DialogAutomation.h"
#include "ui/DialogBox.h"
#include "ui/MessageRate.h"
#include "ui/PageMainGame.h"
#include "ui/RateUs.h"
#include "ui/SettingsDialog.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
using namespace palette;

constexpr const char* kStarYellow = "rate.starYellow";
constexpr const char* kStarGray = "rate.starGray";
constexpr int kStarCount = 5;
constexpr int kStarPixels = 64;
constexpr engine::Color kClose{0.86f, 0.26f, 0.22f, 1};

// A five-pointed star: inside the ten-cornered outline, with a softened edge.
engine::Picture Star(engine::Color colour) {
    engine::Picture p(kStarPixels, kStarPixels);
    std::array<engine::Vec2, 10> corner;
    const float c = kStarPixels / 2.0f, outer = c - 2, inner = outer * 0.45f;
    for (int k = 0; k < 10; ++k) {
        // Corners lie 36 degrees apart, starting at 90 degrees: even k gives a tip 30 pixels from
        // the centre, odd k a notch 13.5 out (30 * 0.45). Corner 0 comes out at (32, 62).
        float a = static_cast<float>(M_PI) * (0.5f + k / 5.0f);
        float r = k % 2 == 0 ? outer : inner;
        corner[static_cast<size_t>(k)] = {c + r * std::cos(a), c + r * std::sin(a)};
    }
    for (int y = 0; y < kStarPixels; ++y)
        for (int x = 0; x < kStarPixels; ++x) {
            engine::Vec2 q{x + 0.5f, y + 0.5f};
            bool inside = false;
            // Even-odd rule: each edge crossed by a ray from q towards larger x flips `inside`, so
            // an odd count puts the pixel centre in the star. j trails i and starts at the last
            // corner, which closes the outline. The first condition also skips edges with equal
            // a.y and b.y, which would divide by zero.
            for (size_t i = 0, j = corner.size() - 1; i < corner.size(); j = i++) {
                const engine::Vec2 a = corner[i], b = corner[j];
                if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
            }
            if (inside) p.setPixel(x, y, colour);
        }
    return p;
}

void AddStarSprites(engine::SpriteLibrary& sprites) {
    // Both pictures are added together, so finding the yellow one stands for both and a second
    // build doesn't draw them again.
    if (sprites.find(kStarYellow)) return;
    sprites.add(kStarYellow, Star(kGold));
    sprites.add(kStarGray, Star({0.45f, 0.50f, 0.58f, 1}));
}

// Goes through the page's own rate handler while a page can be found, and opens the box directly
// otherwise.
void OpenRate(engine::SceneObject* box) {
    if (PageMainGame* page = PageMainGame::Find()) page->ButtonRateClick();
    else OpenDialog(box);
}
}  // namespace

void BuildRateDialog(engine::SceneObject& canvas, PageMainGame& page) {
    AddStarSprites(engine::SpriteLibrary::of(canvas.world()));
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = PausableDialog(canvas, "RateBox", {380, 340}, box);
    // On the root and not on the box, because the close and rate buttons send their operations to
    // the root.
    auto& rate = root.addComponent<MessageRate>();
    rate.storeSite = LoadLink("storeSite");
    // Clear of the close button.
    rate.textTitle = &UiLabel(*box, "TextTitle", {{0.5f, 1}, {0, -46}, {240, 56}}, "", 40, kGold);
    engine::Button& close = UiButton(*box, "ButtonClose", {{1, 1}, {-38, -38}, {48, 48}}, kClose, "X", root, "ButtonCloseClick");
    close.object().getComponent<engine::Image>()->sprite = kSpriteRound;

    engine::SceneObject& row = UiGroup(*box, "RateUs", {{0.5f, 0.5f}, {0, 40}, {330, 64}});
    auto& stars = row.addComponent<RateUs>();
    stars.star_yellow = kStarYellow;
    stars.star_gray = kStarGray;
    // x runs -132, -66, 0, 66, 132, which leaves 6 units between stars 60 wide. The 2 is the
    // middle index for kStarCount = 5 and has to change with it. A rating already held in starNum
    // shows at once: with 3, stars 0 to 2 start yellow.
    for (int i = 0; i < kStarCount; ++i) {
        engine::Image& star = UiPanel(row, "Star" + std::to_string(i), {{0.5f, 0.5f}, {(i - 2) * 66.0f, 0}, {60, 60}},
                                      {1, 1, 1, 1}, RateUs::starNum > i ? kStarYellow : kStarGray);
        // The click carries the star's index, and `stars` is filled in the same order, so both
        // number the stars alike.
        star.object().addComponent<engine::Button>().bind(row, "selectStars", i);
        stars.stars.push_back(&star.object());
    }
    // Two lines where a translation needs them, between the stars and the button.
    rate.textNote = &UiLabel(*box, "TextNote", {{0.5f, 0.5f}, {0, -39}, {340, 76}}, "", 24);
    rate.textNote->wrap = true;
    engine::Button& button = UiButton(*box, "ButtonRate", {{0.5f, 0}, {0, 56}, {200, 62}}, kOrange, " ", root,
                                      "ButtonRateClick");
    rate.textButton = button.object().findChild("Label")->getComponent<engine::Text>();
    page.rateBox = &root;
    RegisterDialog("rateBox", root, OpenRate);
}

}  // namespace content
