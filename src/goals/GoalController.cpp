/*
 * Carries an offer from the server to the goal in use. GetValue starts DownloadRoutine, ReadOffer
 * refuses the reply or stores it as fresh, and GetNew copies fresh into use and saves it. Each
 * kind's fields are reached through Kind(), and the dialog shows either the goal or the no-goal
 * text.
 */
#include "goals/GoalController.h"

#include <algorithm>

#include "core/GoalTexts.h"
#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "online/OnlineSetup.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DialogBox.h"
#include "ui/LanguageText.h"

void GoalController::StartShowMessage(bool updateLanguages) {
    if (updateLanguages) UpdateLanguage();
    // Empties the dialog first, so the no-goal text stands until a download brings something to
    // show.
    HandleFailLoad();
    const Goal& goal = Kind();
    if (goal.use.empty()) return GetValue();
    // A goal is in use already, so a later offer must not be taken by itself.
    goal.autoGet = false;
    ShowContent(true);
    SetValueContent(goal.use);
    ShowRole(true);
    goal.reset();
}

void GoalController::UpdateLanguage() {
    const Goal& goal = Kind();
    ShowTable(textTitle, goal.title);
    ShowTable(textInfo, goal.info, 'B');
    ShowTable(textNote, goal.note, 'B');
    ShowTable(textNoContent, goal.noContent);
    ShowTable(textApplyCancel, goal.use.empty() ? "menuApply" : "menuCancel");
}

void GoalController::HandleFailLoad() {
    ShowRole(false);
    ShowContent(false);
}

void GoalController::ShowContent(bool shown) {
    if (textNoContent) textNoContent->object().setActive(!shown);
    if (parentContent) parentContent->setActive(shown);
}

void GoalController::ShowRole(bool cancel) {
    ShowTable(textApplyCancel, cancel ? "menuCancel" : "menuApply");
    if (imageButApplyCancel) imageButApplyCancel->color = cancel ? colorCancel : colorApply;
}

void GoalController::GetValue() {
    // Only one download may run, or an older reply could overwrite a newer one.
    if (download_) stopRoutine(download_);
    download_ = startRoutine(DownloadRoutine());
}

engine::Routine GoalController::DownloadRoutine() {
    // Lives in the routine's own frame, so it stays valid while Download fills it across the wait.
    std::string reply;
    co_await Download(OnlineClient(world()), reply);
    // Cleared before the reply is read, so Downloading() is already false when the dialog changes.
    download_ = 0;
    ReadOffer(reply);
}

void GoalController::ReadOffer(const std::string& reply) {
    const Goal& goal = Kind();
    std::string text = TrimGoalText(reply);
    std::string why;
    if (text.empty() || text == "null") {
        engine::logInfo("the score server offers no {} today", goal.what);
        return HandleFailLoad();
    }
    if (!Check(text, why)) {
        engine::logWarn("the score server's {} '{}' {}; none is offered", goal.what, text.substr(0, 80), why);
        return HandleFailLoad();
    }
    // Once newDay is set, even a text equal to the completed goal is offered again.
    if (!goal.newDay && text == goal.old) {
        engine::logInfo("today's {} was completed already; it is offered again tomorrow", goal.what);
        return HandleFailLoad();
    }
    // Must be stored before GetNew, which takes the goal from fresh.
    goal.fresh = text;
    ShowContent(true);
    SetValueContent(text);
    ShowRole(false);
    if (goal.autoGet) GetNew();
}

void GoalController::GetNew() {
    const Goal& goal = Kind();
    ShowRole(true);
    goal.use = goal.fresh;
    // Saved only after use is set, so the new goal is what gets kept; the run's progress is then
    // reset.
    goal.save();
    goal.reset();
    goal.autoGet = false;
}

void GoalController::ButtonApplyCancelClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    const Goal& goal = Kind();
    const auto& cancel = AllLanguages::Instance().Table("menuCancel");
    // The button's role is kept nowhere but in its label. Comparing it with every entry of the
    // cancel table makes this work in whichever language the label was written.
    std::string shown = textApplyCancel ? textApplyCancel->text() : std::string();
    if (std::find(cancel.begin(), cancel.end(), shown) != cancel.end()) {
        ShowRole(false);
        goal.use.clear();
        goal.save();
        // Dropping a goal asks the server again, so the dialog can offer one anew.
        return GetValue();
    }
    // With the no-goal text showing there is nothing to accept, so Apply just closes the dialog.
    if (textNoContent && textNoContent->object().activeSelf()) return ButtonCloseClick();
    GetNew();
}

void GoalController::ButtonCloseClick() {
    Kind().save();
    Modules::PlayAudioClipFree(Modules::audioButton);
    CloseDialog(messageBox);
}
