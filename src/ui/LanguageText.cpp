/*
 * Fills a Text with a table entry and the matching font, both picked by Modules::indexLanguage.
 * The component registers with LanguageViews while enabled, so a language change calls it again;
 * ShowTable and ShowLine fill once and are not registered.
 */
#include "ui/LanguageText.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

void LanguageText::onEnable() {
    LanguageViews::Add(*this);
    ChangeAllLanguage();
}

void LanguageText::onDisable() { LanguageViews::Remove(*this); }

void LanguageText::ChangeAllLanguage() {
    // No table is named yet when a builder adds the component first and sets the name afterwards;
    // onStart then does the filling.
    if (table.empty()) return;
    auto* text = object().getComponent<engine::Text>();
    if (!text) {
        engine::logWarn("LanguageText on '{}' has no Text to fill", object().name());
        return;
    }
    const AllLanguages& all = AllLanguages::Instance();
    const int indexLanguage = Modules::indexLanguage;
    // A negative row means a flat table; zero and above pick one row of a nested table.
    const LangTable& entries = row < 0 ? all.Table(table) : all.Row(table, row);
    text->setText(LangEntry(entries, indexLanguage));
    const auto& fonts = fontList == 'B' ? all.listFontLangB : all.listFontLangA;
    text->font = LangEntry(fonts, indexLanguage);
    text->touch();
}

void ShowTable(engine::Text* text, std::string_view table, char fontList) {
    if (text) ShowLine(text, AllLanguages::Instance().Text(table, Modules::indexLanguage), fontList);
}

void ShowLine(engine::Text* text, std::string line, char fontList) {
    if (!text) return;
    const AllLanguages& all = AllLanguages::Instance();
    text->setText(std::move(line));
    text->font = LangEntry(fontList == 'B' ? all.listFontLangB : all.listFontLangA, Modules::indexLanguage);
}
