/*
 * Animates a loading word with a step that schedules itself again: CallStart fetches the
 * translated word and starts the cycle, and UpdateText then appends 0 to 3 dots and books its next
 * run.
 */
#include "ui/TextLoading.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/scene/CloneMap.h"
#include "platform/ui/Text.h"

void TextLoading::RegisterOperations(engine::Operations<TextLoading>& ops) {
    ops.add("CallStart", &TextLoading::CallStart);
    ops.add("UpdateText", &TextLoading::UpdateText);
}

void TextLoading::onCloned(const engine::CloneMap& map) { map.remap(textLoading); }

void TextLoading::CallStart() {
    originText = AllLanguages::Instance().Text("topLoading", Modules::indexLanguage);
    // Drops a step still pending from an earlier start; otherwise two chains would run and the
    // dots would advance twice as often.
    cancelInvoke("UpdateText");
    dots_ = 0;
    if (textLoading) textLoading->setText(originText);
    invoke("UpdateText", 0.25f);
}

void TextLoading::UpdateText() {
    dots_ = dots_ == 3 ? 0 : dots_ + 1;
    if (textLoading) textLoading->setText(originText + std::string(static_cast<size_t>(dots_), '.'));
    invoke("UpdateText", 1.0f);
}
