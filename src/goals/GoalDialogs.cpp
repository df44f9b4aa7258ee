/*
 * Builds the two goal dialogs and wires them to their controllers. Frame makes the shared parts
 * and stores pointers to them in the GoalController, which later fills in the texts, so the labels
 * start blank. Each Build function adds its controller to the page's object first, then calls
 * Frame, puts its own display into parentContent, and finally hands the root to the page and
 * registers it by name.
 */
#include "goals/GoalDialogs.h"

#include <functional>

#include "goals/ChallengeController.h"
#include "goals/MissionsController.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DialogAutomation.h"
#include "ui/PageMainGame.h"
#include "ui/SettingsDialog.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace {
using namespace content;
using namespace content::palette;

// Title, goal line and goal hang from the upper edge, note and button from the lower one, so a
// shorter box pushes the two groups together.
constexpr engine::Vec2 kBoxSize{420, 600};
constexpr engine::Color kClose{0.86f, 0.26f, 0.22f, 1};

// A button that calls its controller directly: both controllers sit on one object, so a call by name would reach both.
engine::Button& CodeButton(engine::SceneObject& box, const char* name, const UiPlace& place, engine::Color colour,
                           const char* label, std::function<void()> click) {
    // The empty operation name and the cleared onClick leave the listener added below as the
    // button's only response.
    engine::Button& b = UiButton(box, name, place, colour, label, box, "");
    b.onClick.clear();
    b.addListener(std::move(click));
    return b;
}

// The parts both dialogs have: title, close button, the goal's line, the place
// of the goal (its display, or the no-goal text), the note and Apply/Cancel.
engine::SceneObject& Frame(engine::SceneObject& canvas, const char* name, GoalController& c) {
    engine::SceneObject* box = nullptr;
    // Gives back two objects: the root, which is what gets opened and closed, and through the last
    // argument the box that holds the parts.
    engine::SceneObject& root = PausableDialog(canvas, name, kBoxSize, box);
    c.messageBox = &root;
    c.textTitle = &UiLabel(*box, "TextTitle", {{0.5f, 1}, {0, -46}, {300, 56}}, "", 40, kGold);
    engine::Button& close =
        CodeButton(*box, "ButtonClose", {{1, 1}, {-38, -38}, {48, 48}}, kClose, "X", [&c] { c.ButtonCloseClick(); });
    close.object().getComponent<engine::Image>()->sprite = kSpriteRound;
    c.textInfo = &UiLabel(*box, "TextInfo", {{0.5f, 1}, {0, -106}, {360, 40}}, "", 26);
    c.parentContent = &UiGroup(*box, "ParentContent", {{0.5f, 1}, {0, -215}, {380, 160}});
    // Takes the same place as ParentContent, which works because ShowContent shows just one of the
    // two.
    c.textNoContent = &UiLabel(*box, "TextNoContent", {{0.5f, 1}, {0, -215}, {360, 60}}, "", 32, kGrey);
    c.textNote = &UiLabel(*box, "TextNote", {{0.5f, 0}, {0, 200}, {370, 150}}, "", 20);
    c.textNote->wrap = true;
    engine::Button& apply = CodeButton(*box, "ButtonApplyCancel", {{0.5f, 0}, {0, 62}, {210, 64}}, c.colorApply, " ",
                                       [&c] { c.ButtonApplyCancelClick(); });
    c.imageButApplyCancel = apply.object().getComponent<engine::Image>();
    // Relies on UiButton naming its text child "Label". The controller writes Apply or Cancel
    // there and reads it back to learn the button's role.
    c.textApplyCancel = apply.object().findChild("Label")->getComponent<engine::Text>();
    return root;
}

// One side of the mission display: a picture over its "x" count.
void IconAndCount(engine::SceneObject& parent, const char* name, float x, engine::Image*& icon, engine::Text*& count) {
    engine::SceneObject& side = UiGroup(parent, name, {{0.5f, 0.5f}, {x, 0}, {150, 150}});
    UiPanel(side, "Back", {{0.5f, 0.5f}, {0, 22}, {104, 104}}, kPanel, kSpriteRound);
    icon = &UiPanel(side, "Icon", {{0.5f, 0.5f}, {0, 22}, {84, 84}}, {1, 1, 1, 1});
    icon->preserveAspect = true;
    count = &UiLabel(side, "Count", {{0.5f, 0.5f}, {0, -54}, {150, 40}}, "", 32, kGold);
    count->richText = false;
}

// As the menu's buttons open them.
void OpenMissions(engine::SceneObject*) {
    // The page is looked up at each call, and nothing happens when there is none.
    if (PageMainGame* page = PageMainGame::Find()) page->ButtonMissionsClick();
}

void OpenChallenge(engine::SceneObject*) {
    if (PageMainGame* page = PageMainGame::Find()) page->ButtonChallengeClick();
}
}  // namespace

void BuildMissionsDialog(engine::SceneObject& canvas, PageMainGame& page) {
    auto& c = page.object().addComponent<MissionsController>();
    engine::SceneObject& root = Frame(canvas, "MissionsBox", c);
    // The sides' centres lie 200 apart and their backs are 104 wide, which leaves 96 between them
    // for the 54 wide arrow.
    IconAndCount(*c.parentContent, "Require", -100, c.iconRequire, c.numRequire);
    // From what is asked to what it pays.
    engine::Image& arrow = UiPanel(*c.parentContent, "Arrow", {{0.5f, 0.5f}, {0, 22}, {54, 36}}, kGold, kSpriteGuideArrow);
    // Half a turn makes the sprite point right, from Require to Result.
    arrow.object().transform().setLocalEuler({0, 0, 180});
    IconAndCount(*c.parentContent, "Result", 100, c.iconResult, c.numResult);
    page.missionsBox = &root;
    // Registered with the menu's own click handler, so opening it by name takes the same path as a
    // player's click.
    RegisterDialog("missionsBox", root, OpenMissions);
}

void BuildChallengeDialog(engine::SceneObject& canvas, PageMainGame& page) {
    auto& c = page.object().addComponent<ChallengeController>();
    // Must come before the display below, since Frame creates the parentContent it is built in.
    engine::SceneObject& root = Frame(canvas, "ChallengeBox", c);
    UiPanel(*c.parentContent, "Back", {{0.5f, 0.5f}, {}, {380, 96}}, kPanel, kSpriteRound);
    c.textValueText = &UiLabel(*c.parentContent, "TextValueText", {{0.5f, 0.5f}, {}, {360, 84}}, "", 64, kGold);
    // The word comes from downloaded text, so it is shown as plain characters and not read as
    // markup.
    c.textValueText->richText = false;
    page.challengeBox = &root;
    RegisterDialog("challengeBox", root, OpenChallenge);
}
