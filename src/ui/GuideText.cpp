/*
 * Puts a text table on the tutorial prompt, and offers the same through a service slot to code
 * that does not call the UI directly. Without a panel or a prompt the call does nothing.
 */
#include "ui/GuideText.h"

#include <string>

#include "core/GuidePrompt.h"
#include "core/Modules.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/LanguageText.h"

void ShowGuideText(std::string_view table) {
    engine::SceneObject* guide = Modules::Resolve(Modules::panelGameGuide);
    engine::SceneObject* prompt = guide ? guide->findDescendant("TextGuide") : nullptr;
    if (!prompt) return;
    // A prompt that carries its table re-labels itself when the language changes.
    if (auto* label = prompt->getComponent<LanguageText>()) {
        label->table = std::string(table);
        label->ChangeAllLanguage();
        return;
    }
    ShowTable(prompt->getComponent<engine::Text>(), table);
}

void InstallGuideText() {
    // Static, because the slot is given its address.
    static struct : GuidePrompt {
        // The `::` reaches the free function; without it the method would call itself.
        void ShowGuideText(std::string_view table) override { ::ShowGuideText(table); }
    } prompt;
    engine::ServiceSlot<GuidePrompt>::install(&prompt);
}
