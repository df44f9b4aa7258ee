#pragma once
// The pause dialog of a run: opening it stops time (the time scale is 0, the
// run keeps its state); resuming closes it and starts the 3-2-1 countdown;
// home abandons the run, keeping its coins and record, without a results page.
// While shown it takes the back key (resume) and follows a change of language.
// Its animator must run on unscaled time.
#include <cstdint>

#include "platform/scene/Component.h"
#include "ui/DialogBackKey.h"
#include "ui/LanguageViews.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class MessagePauseGame : public engine::ComponentOf<MessagePauseGame>, public LanguageListener {
public:
    std::string_view typeName() const override { return "MessagePauseGame"; }
    static void RegisterOperations(engine::Operations<MessagePauseGame>& ops);
    void onEnable() override;
    void onDisable() override;
    void ChangeAllLanguage() override { UpdateLanguages(); }

    void ShowMessageBox();
    void UpdateLanguages();
    void ButtonCloseClick();
    void ButtonHomeClick();

    engine::SceneObject* countTimeResume = nullptr;  // carries MessageTimeCount
    engine::SceneObject* effectCount = nullptr;      // the countdown number's template
    engine::Text *textSetting = nullptr, *textGoHome = nullptr, *textButUpVideo = nullptr;
    engine::SceneObject* butShareVideo = nullptr;  // no operation: hidden by the scene

private:
    DialogBackKey backKey_;
};
