#include "goals/GoalPanels.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/PageMainGame.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace {
using namespace content;

constexpr float kLetterCell = 30;

// The panels only show progress over the track: a swipe that starts on one still steers the hero.
engine::Image& Passive(engine::Image& image) {
    image.raycastTarget = false;
    return image;
}

// Under the pause button, clear of the score-to-beat panel.
engine::SceneObject& MissionsPanel(engine::SceneObject& hud) {
    engine::Image& pill = Passive(UiPanel(hud, "PanelMissions", {{0, 1}, {85, -200}, {140, 50}}, palette::kPanel, kSpriteRound));
    engine::SceneObject& panel = pill.object();
    Passive(UiPanel(panel, "IconMissions", {{0, 0.5f}, {28, 0}, {42, 42}}, {1, 1, 1, 1}));
    engine::SceneObject& holder = UiGroup(panel, "TextMissions", {{0.5f, 0.5f}, {20, 0}, {90, 44}});
    engine::Text& count = UiLabel(holder, "TextMissions", {{0.5f, 0.5f}, {}, {90, 44}}, "0/0", 28, palette::kGold);
    count.richText = false;
    panel.setActive(false);
    return panel;
}

// Across the screen under the score-to-beat panel; a word of up to 14 letters keeps full-size tiles.
engine::SceneObject& ChallengePanel(engine::SceneObject& hud) {
    engine::Image& back = Passive(UiPanel(hud, "PanelChallenge", {{0.5f, 1}, {0, -262}, {452, 60}}, palette::kPanel, kSpriteRound));
    engine::SceneObject& panel = back.object();
    engine::SceneObject& content = UiGroup(panel, "Content", {{0.5f, 0.5f}, {}, {432, 50}});
    engine::Image& tile = Passive(UiPanel(content, "Text", {{0.5f, 0.5f}, {}, {kLetterCell, 46}}, {1, 1, 1, 1}, kSpriteRound));
    engine::Text& letter = UiLabel(tile.object(), "Letter", {{0.5f, 0.5f}, {}, {kLetterCell - 4, 44}}, "", 32);
    letter.richText = false;
    panel.setActive(false);
    return panel;
}
}  // namespace

void BuildGoalPanels(engine::SceneObject& hud, PageMainGame& page) {
    page.panelMissions = &MissionsPanel(hud);
    page.panelChallenge = &ChallengePanel(hud);
}
