#include "ui/MessageListLanguage.h"

#include <vector>

#include "core/Modules.h"
#include "platform/core/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AllLanguages.h"
#include "ui/ButtonLanguage.h"
#include "ui/LanguageViews.h"

void MessageListLanguage::RegisterOperations(engine::Operations<MessageListLanguage>& ops) {
    ops.add("StartShowMessage", &MessageListLanguage::StartShowMessage);
    ops.add("ChangeLanguage", &MessageListLanguage::ChangeLanguage);
    ops.add("CloseListLanguage", &MessageListLanguage::CloseListLanguage);
}

void MessageListLanguage::onCloned(const engine::CloneMap& map) {
    map.remap(contentList);
    map.remap(textTitle);
}

void MessageListLanguage::update(float) {
    if (world().input().keyPressed(engine::Key::Escape)) CloseListLanguage();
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
    for (size_t i = 0; i < contentList->childCount(); ++i)
        if (engine::SceneObject* c = contentList->child(i); c != item && !c->destroyPending()) c->destroy();

    auto* itemRect = item->getComponent<engine::RectTransform>();
    int shown = 0;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        if (!all.listSupport[static_cast<size_t>(lang)]) continue;
        engine::SceneObject& entry = shown == 0 ? *item : world().instantiate(*item, contentList);
        auto* rect = entry.getComponent<engine::RectTransform>();
        if (shown > 0 && rect && itemRect)
            rect->anchoredPosition.y = itemRect->anchoredPosition.y - shown * (itemRect->sizeDelta.y + rowSpacing);
        FillEntry(entry, lang);
        ++shown;
    }
    item->setActive(shown > 0);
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
    auto* button = entry.getComponent<ButtonLanguage>();
    if (!button) button = &entry.addComponent<ButtonLanguage>();
    button->indexLang = indexLang;
    button->listLanguageBox = &object();
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
    const AllLanguages& all = AllLanguages::Instance();
    if (indexLang < 0 || indexLang >= kLanguageCount || !all.listSupport[static_cast<size_t>(indexLang)]) {
        engine::logWarn("language list: language {} is not offered; nothing changed", indexLang);
        return;
    }
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    LanguageViews::ChangeAllLanguage();
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() { object().setActive(false); }
