// The pause dialog of a run and the resume countdown it starts.
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DialogAutomation.h"
#include "ui/DialogBox.h"
#include "ui/MessagePauseGame.h"
#include "ui/MessageTimeCount.h"
#include "ui/PageMainGame.h"
#include "ui/SettingsDialog.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"
#include "ui/UpdateCountTime.h"

namespace content {
namespace {
using namespace palette;

// The button must have a "Label" child with a Text on it; neither lookup is checked.
engine::Text& LabelOf(engine::Button& b) { return *b.object().findChild("Label")->getComponent<engine::Text>(); }

// "Resume in" over the number; the number template waits inside, closed.
engine::SceneObject& ResumeCountdown(engine::SceneObject& canvas, engine::SceneObject*& numberTemplate) {
    // Built closed and handed back that way. The number goes out through numberTemplate, because
    // the pause dialog, not the countdown, holds the template.
    engine::SceneObject& root = UiFill(canvas, "MesCountTime");
    auto& count = root.addComponent<MessageTimeCount>();
    count.textStartIn = &UiLabel(root, "TextStartIn", {{0.5f, 0.5f}, {0, 60}, {400, 60}}, "", 40, kGold);
    engine::Text& number = UiLabel(root, "EffectCount", {{0.5f, 0.5f}, {}, {160, 120}}, "3", 96);
    number.object().setActive(false);  // before its counter: a template never counts
    number.object().addComponent<UpdateCountTime>();
    numberTemplate = &number.object();
    root.setActive(false);
    return root;
}

void OpenPause(engine::SceneObject* box) {
    // Opens the box before ShowMessageBox runs on it; a box without a MessagePauseGame is simply
    // opened.
    OpenDialog(box);
    if (auto* pause = box->getComponent<MessagePauseGame>()) pause->ShowMessageBox();
}
}  // namespace

void BuildPauseDialog(engine::SceneObject& canvas, PageMainGame& page) {
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = PausableDialog(canvas, "MesPauseGame", {360, 330}, box);
    // Sits on the root, not the box, because both buttons below send their clicks to the root by
    // operation name.
    auto& pause = root.addComponent<MessagePauseGame>();
    pause.textSetting = &UiLabel(*box, "TextSetting", {{0.5f, 1}, {0, -46}, {300, 56}}, "", 40, kGold);
    // Has no caption; the icon added next stands in for it.
    engine::Button& resume = UiButton(*box, "ButtonResume", {{0.5f, 0.5f}, {0, 10}, {220, 70}}, kGreen, "", root,
                                      "ButtonCloseClick");
    UiPanel(resume.object(), "IconPlay", {{0.5f, 0.5f}, {}, {40, 40}}, {1, 1, 1, 1}, kIconVideo);
    pause.textGoHome = &LabelOf(UiButton(*box, "ButtonHome", {{0.5f, 0}, {0, 60}, {220, 60}}, kGrey, " ", root,
                                         "ButtonHomeClick"));
    // The call also fills pause.effectCount. Page and dialog share this one countdown: the dialog
    // starts it on resume, and the page's PauseOnFocusLoss stops it if the player leaves
    // meanwhile.
    page.mesCountTime = &ResumeCountdown(canvas, pause.effectCount);
    pause.countTimeResume = page.mesCountTime;
    page.mesPauseGame = &root;
    // Registered with OpenPause, so that opening the dialog by this name also runs ShowMessageBox.
    RegisterDialog("mesPauseGame", root, OpenPause);
}

}  // namespace content
