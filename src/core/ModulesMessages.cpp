// In-run messages of the shared record: the points popup, the power-up timer
// bars in their two columns of slots, the bonus-road message and the
// multiplayer win/lose banner.
#include "core/Modules.h"
#include "core/PanelShowUseItem.h"
#include "core/TextGradient.h"
#include "lang/AllLanguages.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/ObjectViews.h"
#include "platform/ui/Text.h"

namespace {

// Shows messages by waking panels that already exist, filling their texts and playing an animator
// state, or by copying templates for popups and timer bars. Handles are resolved anew on each
// call, and a missing object ends the call or skips its part. SetPanelShowItem first looks for a
// running bar of the same power-up and only then builds one in a free slot. ShowMessageWinLose
// does more than display: when it has a bonus to show, it also adds the coins to the total and
// saves them.
engine::Text* TextOf(engine::SceneObject* o) { return o ? o->getComponent<engine::Text>() : nullptr; }

// Text `index` of a message panel: its texts sit under the panel's second child.
engine::SceneObject* MessageText(engine::SceneObject& panel, size_t index) {
    // The index counts within the holder, not the panel, so a change in the order of children in
    // the scene changes which text is filled.
    engine::SceneObject* holder = panel.child(1);
    return holder ? holder->child(index) : nullptr;
}

// Shows `table` in the current language with font list A.
void SetLangText(engine::SceneObject* o, std::string_view table) {
    engine::Text* t = TextOf(o);
    if (!t) return;
    const AllLanguages& lang = AllLanguages::Instance();
    // Font and text are picked with the same language index, so the two belong together.
    t->font = LangEntry(lang.listFontLangA, Modules::indexLanguage);
    t->setText(lang.Text(table, Modules::indexLanguage));
}

void SetGradientEnd(engine::SceneObject* o, engine::Color end) {
    if (!o) return;
    // Only the end colour is replaced; the start colour stays as the object has it. The text is
    // touched afterwards, with or without a gradient.
    if (auto* g = o->getComponent<TextGradient>()) g->SetEndColor(end);
    if (engine::Text* t = TextOf(o)) t->touch();
}

void PlayState(engine::SceneObject& panel, std::string_view state) {
    if (auto* a = panel.getComponent<engine::Animator>()) a->play(state);
}

PanelShowUseItem* BarOf(engine::SceneObject* o) { return o ? o->getComponent<PanelShowUseItem>() : nullptr; }

// The head-start and score-booster buttons take the left column while either is owned.
bool ItemButtonsOwned() { return Modules::totalHeadStart != 0 || Modules::totalScoreBooster != 0; }

PanelShowUseItem* RunningBar(const engine::SceneObject& bars, TypeItems codeItem) {
    for (size_t i = 0; i < bars.childCount(); ++i) {
        PanelShowUseItem* bar = BarOf(bars.child(i));
        // A destroyed bar can still be among the children for a while. Reusing it would restart a
        // timer on an object about to vanish, so it is passed over.
        if (bar && !bar->object().destroyPending() && bar->codeItemNow == codeItem) return bar;
    }
    return nullptr;
}

void FireOpen(engine::SceneObject& bar) {
    auto* a = bar.getComponent<engine::Animator>();
    if (!a) return;
    // Both triggers are cleared first, so that a close request left over from the bar's last use
    // cannot shut it right after it opens.
    a->resetTrigger("TriOpen");
    a->resetTrigger("TriClose");
    a->setTrigger("TriOpen");
}

void FillNewBar(engine::SceneObject& bar, TypeItems codeItem, const std::string& icon) {
    if (engine::SceneObject* o = bar.findChild("Icon"))
        if (auto* image = o->getComponent<engine::Image>()) image->sprite = icon;
    // A fill amount of 1 draws the time bar full at the start.
    if (engine::SceneObject* o = bar.findChild("RunTime"))
        if (auto* image = o->getComponent<engine::Image>()) image->fillAmount = 1;
    // The hoverboard's bar counts the boards left after the one being used.
    engine::setTextOf(bar.findChild("Number"), codeItem == TypeItems::hoverboard ? std::to_string(Modules::totalSkis - 1) : "");
}

}  // namespace

void Modules::ShowPanelEffectAddPoint(int pointAdd, engine::Vec3 location, engine::Handle parent, float timeDestroy) {
    engine::SceneObject* popup = Resolve(panelEffectAddPoint);
    engine::SceneObject* under = Resolve(parent);
    // Both the template and the parent must exist, as the copy is placed under the parent and made
    // in its world.
    if (!popup || !under) return;
    engine::SceneObject& copy = under->world().instantiate(*popup, {under, location, {}, false});
    copy.setActive(true);
    engine::setTextOf(copy.findDescendant("TextXPoint"), "+" + std::to_string(pointAdd));
    // The copy removes itself after the given delay, so no handle to it is kept.
    copy.destroy(timeDestroy);
}

void Modules::SetPanelShowItem(TypeItems codeItem, const std::string& icon) {
    engine::SceneObject* bars = Resolve(containMesItems);
    if (!bars) return;
    // Picking up a power-up that is still running restarts its bar with the full time, so one
    // power-up does not fill two slots.
    if (PanelShowUseItem* running = RunningBar(*bars, codeItem)) {
        FireOpen(running->object());
        running->ResetTime(GetTimeItemUse(codeItem));
        return;
    }
    // The free slot depends on whether item buttons occupy the left column, so the two totals must
    // be up to date when this runs.
    int slot = PanelShowUseItem::FreeSlot(*bars, ItemButtonsOwned());
    // Even slots use the left template and odd ones the right: slot 0 is left, 1 right, 2 left
    // again.
    engine::SceneObject* source = Resolve(slot % 2 == 0 ? panelShowEatItemsLeft : panelShowEatItemsRight);
    if (!source) {
        engine::logWarn("timer bar: no bar template for slot {}; the power-up runs without its bar", slot);
        return;
    }
    engine::SceneObject& bar = bars->world().instantiate(*source, {bars, PanelSlotPosition(slot), {}, false});
    auto* timer = bar.getComponent<PanelShowUseItem>();
    // A template without the timer component gets one added, so the lines below can rely on it.
    if (!timer) timer = &bar.addComponent<PanelShowUseItem>();
    // Slot, item and duration are set before StartBar, so the bar starts with its own values. The
    // item code is also what RunningBar compares on the next pickup.
    timer->numberSlot = slot;
    timer->codeItemNow = codeItem;
    timer->timeUseItem = GetTimeItemUse(codeItem);
    timer->StartBar();
    bar.setActive(true);
    FillNewBar(bar, codeItem, icon);
    FireOpen(bar);
}

void Modules::ShowMessageBonusRoad(int /*typeMessage*/) {
    engine::SceneObject* panel = Resolve(panelTextEffectBonus);
    if (!panel) return;
    panel->setActive(true);
    const engine::Color orange{1, 0.59f, 0, 1};
    // The message is split over two text objects: the first shows the bonus word, the second the
    // road word.
    for (size_t i = 0; i < 2; ++i) {
        engine::SceneObject* text = MessageText(*panel, i);
        SetLangText(text, i == 0 ? "playBonus" : "playRoad");
        SetGradientEnd(text, orange);
    }
    PlayState(*panel, "TextEffectBonusRoadRun");
}

void Modules::ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus) {
    engine::SceneObject* panel = Resolve(panelTextEffectWinLose);
    if (!panel) return;
    panel->setActive(true);
    // Only type 1 is a loss; any other value shows the win title in green.
    bool lost = typeMessage == 1;
    engine::SceneObject* title = MessageText(*panel, 0);
    SetLangText(title, lost ? "playYouLose" : "playYouWin");
    SetGradientEnd(title, lost ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
    engine::SceneObject* line = MessageText(*panel, 1);
    engine::SceneObject* bonus = MessageText(*panel, 2);
    // A bonus needs at least one coin and a title. With 0 coins or an empty title both lines are
    // hidden and nothing is paid.
    bool withBonus = valueBonus >= 1 && !textTitle.empty();
    // Set in both cases, because the panel is reused and would otherwise still show the bonus of
    // an earlier banner.
    for (engine::SceneObject* o : {line, bonus})
        if (o) o->setActive(withBonus);
    if (withBonus) {
        const AllLanguages& lang = AllLanguages::Instance();
        const std::string& font = LangEntry(lang.listFontLangA, indexLanguage);
        engine::setTextOf(line, textTitle);
        engine::setTextOf(bonus, "+" + std::to_string(valueBonus) + " " + lang.Text("playCoins", indexLanguage));
        for (engine::SceneObject* o : {line, bonus})
            if (engine::Text* t = TextOf(o)) t->font = font;
        // The total grows by the same value the banner shows, for a win or a loss alike, and is
        // saved at once.
        totalCoin += valueBonus;
        SaveCoin();
    }
    PlayState(*panel, "TextEffectWinLoseRun");
}
