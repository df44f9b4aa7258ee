#pragma once
// The language list dialog: one entry per offered language, each named in its
// own language and font; choosing one switches the game's language, keeps the
// choice, re-labels the views on screen and closes the dialog.
//
// The dialog's content object holds one template entry named "Item" with the
// children "Avatar" (Image) and "Name" (Text) and a ButtonLanguage; copies of
// it, named "Item.<short code>", are stacked downwards, one entry height plus
// `rowSpacing` apart, and the content grows to hold them all. A scroll view
// above the content starts at its top each time the list is filled.
#include <cstdint>
#include <optional>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "ui/DialogBackKey.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
}

class MessageListLanguage : public engine::ComponentOf<MessageListLanguage> {
public:
    std::string_view typeName() const override { return "MessageListLanguage"; }
    static void RegisterOperations(engine::Operations<MessageListLanguage>& ops);

    engine::SceneObject* contentList = nullptr;
    engine::Text* textTitle = nullptr;
    float rowSpacing = 0;
    // When set, the entry of the language in use takes this colour on its own
    // Image; the others keep the colour of the template entry.
    std::optional<engine::Color> colorCurrentEntry;

    // The back key closes the list. Asked while the list is shown, before the
    // dialogs opened earlier (the settings it was opened from).
    void onEnable() override;
    void onDisable() override;
    void onCloned(const engine::CloneMap& map) override;

    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();

private:
    void FillEntry(engine::SceneObject& entry, int indexLang);
    void FitContent(const engine::RectTransform& item, int shown);

    std::optional<engine::Color> colorEntry_;  // the template's, read at the first filling
    DialogBackKey backKey_;
};

// What the settings dialog's language button does: the button sound, then the
// list opens (activated, "TriOpen") and is filled.
void OpenLanguageList(engine::SceneObject* listLanguages);
