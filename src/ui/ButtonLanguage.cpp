/*
 * Passes a click to the dialog as a "ChangeLanguage" message carrying this entry's index; a result
 * of 0 is treated as undelivered and logged.
 */
#include "ui/ButtonLanguage.h"

#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

void ButtonLanguage::RegisterOperations(engine::Operations<ButtonLanguage>& ops) {
    ops.add("ClickButton", &ButtonLanguage::ClickButton);
}

void ButtonLanguage::ClickButton() {
    if (!listLanguageBox || listLanguageBox->sendMessage("ChangeLanguage", engine::Value(indexLang)) == 0)
        engine::logWarn("language entry '{}' is not tied to a language list dialog", object().name());
}
