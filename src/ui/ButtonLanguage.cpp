/*
 * Passes a click on a language entry to the MessageListLanguage of its dialog with the entry's
 * index; an entry without such a dialog logs a warning and changes nothing.
 */
#include "ui/ButtonLanguage.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "ui/MessageListLanguage.h"

void ButtonLanguage::RegisterOperations(engine::Operations<ButtonLanguage>& ops) {
    ops.add("ClickButton", &ButtonLanguage::ClickButton);
}

void ButtonLanguage::ClickButton() {
    auto* list = listLanguageBox ? listLanguageBox->getComponent<MessageListLanguage>() : nullptr;
    if (list) list->ChangeLanguage(indexLang);
    else engine::logWarn("language entry '{}' is not tied to a language list dialog", object().name());
}
