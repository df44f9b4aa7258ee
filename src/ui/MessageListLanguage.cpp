/*
 * Fills the language dialog and carries out the player's choice. OpenLanguageList opens the dialog
 * and then has StartShowMessage rebuild the rows from the language tables. Each row's
 * ButtonLanguage is given its language index and this dialog's object. ChangeLanguage stores the
 * new index, saves, re-labels the registered views and closes the dialog.
 */
#include "ui/MessageListLanguage.h"

#include <vector>

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/ButtonLanguage.h"
#include "ui/DialogBackKey.h"
#include "ui/DialogBox.h"
#include "ui/LanguageViews.h"

void MessageListLanguage::RegisterOperations(engine::Operations<MessageListLanguage>& ops) {
    ops.add("StartShowMessage", &MessageListLanguage::StartShowMessage);
    ops.add("ChangeLanguage", &MessageListLanguage::ChangeLanguage);
    ops.add("CloseListLanguage", &MessageListLanguage::CloseListLanguage);
}

// A copied dialog must point at its own content and title, not at those of the dialog it was
// copied from.
void MessageListLanguage::onCloned(const engine::CloneMap& map) {
    map.remap(contentList);
    map.remap(textTitle);
}

void MessageListLanguage::onEnable() {
    backKey_.Listen(*this, [this] { CloseListLanguage(); });
}

void MessageListLanguage::onDisable() {
    backKey_.Stop(*this);
}

void OpenLanguageList(engine::SceneObject* listLanguages) {
    auto* list = listLanguages ? listLanguages->getComponent<MessageListLanguage>() : nullptr;
    if (!list) {
        engine::logWarn("the language list cannot open: no object with a MessageListLanguage was given");
        return;
    }
    OpenDialog(listLanguages);
    Modules::PlayAudioClipFree(Modules::audioButton);
    list->StartShowMessage();
}

void MessageListLanguage::StartShowMessage() {
    const AllLanguages& all = AllLanguages::Instance();
    const int current = Modules::indexLanguage;
    if (textTitle) {
        textTitle->setText(all.Text("menuLanguage", current));
        textTitle->font = LangEntry(all.listFontLangA, current);
    }
    engine::SceneObject* item = contentList ? contentList->findChild("Item") : nullptr;
    if (!item) {
        engine::logError("language list '{}' has no content object with an \"Item\" entry", object().name());
        return;
    }
    // Rows of an earlier filling go, the template stays. Rows already waiting for destruction are
    // not destroyed twice.
    for (size_t i = 0; i < contentList->childCount(); ++i)
        if (engine::SceneObject* c = contentList->child(i); c != item && !c->destroyPending()) c->destroy();

    auto* itemRect = item->getComponent<engine::RectTransform>();
    int shown = 0;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        if (!all.listSupport[static_cast<size_t>(lang)]) continue;
        // The first offered language uses the template itself, and later ones get copies. The
        // template is therefore a visible row, and FillEntry must set everything that differs
        // between languages.
        engine::SceneObject& entry = shown == 0 ? *item : world().instantiate(*item, contentList);
        if (shown > 0) entry.setName("Item." + std::string(AllLanguages::listLangShort[static_cast<size_t>(lang)]));
        auto* rect = entry.getComponent<engine::RectTransform>();
        // Rows are placed from the template's position: at y -40, height 64 and spacing 8, the
        // third row (shown = 2) lands at -40 - 2 * 72 = -184.
        if (shown > 0 && rect && itemRect)
            rect->anchoredPosition.y = itemRect->anchoredPosition.y - shown * (itemRect->sizeDelta.y + rowSpacing);
        FillEntry(entry, lang);
        ++shown;
    }
    // With no language offered, the unfilled template must not show as a row.
    item->setActive(shown > 0);
    if (itemRect) FitContent(*itemRect, shown);
}

void MessageListLanguage::FitContent(const engine::RectTransform& item, int shown) {
    if (auto* content = contentList->getComponent<engine::RectTransform>()) {
        // The first entry's top edge sets the margin kept above and below the list.
        float top = -(item.anchoredPosition.y + item.sizeDelta.y * (1 - item.pivot.y));
        // With a top margin of 8, three rows of 64 and spacing 8, the height is 16 + 192 + 16 =
        // 224.
        content->sizeDelta.y = 2 * top + shown * item.sizeDelta.y + (shown - 1) * rowSpacing;
    }
    // Climbs from the content up to and including the dialog's own object, and stops at the first
    // scroll view. Movement left from the last showing is halted before the jump to the top, which
    // is y = 1.
    for (engine::SceneObject* o = contentList->parent(); o && o != object().parent(); o = o->parent())
        if (auto* scroll = o->getComponent<engine::ScrollRect>()) {
            scroll->stopMovement();
            scroll->setNormalizedPosition({0, 1});
            return;
        }
}

void MessageListLanguage::FillEntry(engine::SceneObject& entry, int indexLang) {
    const AllLanguages& all = AllLanguages::Instance();
    if (engine::SceneObject* avatar = entry.findChild("Avatar"))
        if (auto* image = avatar->getComponent<engine::Image>();
            image && static_cast<size_t>(indexLang) < all.listIconLang.size())
            image->sprite = all.listIconLang[static_cast<size_t>(indexLang)];
    if (engine::SceneObject* name = entry.findChild("Name"))
        if (auto* text = name->getComponent<engine::Text>()) {
            text->setText(all.listLanguage[static_cast<size_t>(indexLang)]);
            text->font = LangEntry(all.listFontLangA, indexLang);
            text->touch();
        }
    if (auto* background = entry.getComponent<engine::Image>(); background && colorCurrentEntry) {
        // The template's colour is read once, before it is first painted. Later the template may
        // carry the highlight, and reading it again would spread that to the other rows.
        if (!colorEntry_) colorEntry_ = background->color;
        background->color = indexLang == Modules::indexLanguage ? *colorCurrentEntry : *colorEntry_;
    }
    auto* button = entry.getComponent<ButtonLanguage>();
    if (!button) button = &entry.addComponent<ButtonLanguage>();
    button->indexLang = indexLang;
    // The row's button needs to know which dialog to report to, and which language it stands for.
    button->listLanguageBox = &object();
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    const AllLanguages& all = AllLanguages::Instance();
    if (indexLang < 0 || indexLang >= kLanguageCount || !all.listSupport[static_cast<size_t>(indexLang)]) {
        engine::logWarn("language list: language {} is not offered; nothing changed", indexLang);
        return;
    }
    // The index must be set before the views are called, because they read the language from
    // Modules. Closing comes last and plays the button sound for this path too.
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    LanguageViews::ChangeAllLanguage();
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    CloseDialog(&object());
}
