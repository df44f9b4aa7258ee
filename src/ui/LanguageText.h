#pragma once
// Shows one text table (or a row of a nested one) on the Text of its object,
// in the current language and that language's font list, and follows every
// change of language while it is shown.
#include <string>

#include "platform/scene/Component.h"
#include "ui/LanguageViews.h"

namespace engine {
class Text;
}

class LanguageText : public engine::ComponentOf<LanguageText>, public LanguageListener {
public:
    std::string_view typeName() const override { return "LanguageText"; }

    std::string table;   // e.g. "menuTapToPlay"
    int row = -1;        // a row of a nested table, or -1
    char fontList = 'A'; // 'A' for titles and buttons, 'B' for running text

    void onEnable() override;
    // Scene builders set `table` after adding the component: fill again then.
    void onStart() override { ChangeAllLanguage(); }
    void onDisable() override;
    void ChangeAllLanguage() override;
};

// Fills `text` (when there is one) with a table in the current language and
// its font list ('A' or 'B'), once; for dialogs that fill their texts on opening.
void ShowTable(engine::Text* text, std::string_view table, char fontList = 'A');
// Shows a line made from the tables (a total, a name with its amount) in the
// current language's font list ('A' or 'B').
void ShowLine(engine::Text* text, std::string line, char fontList = 'A');
