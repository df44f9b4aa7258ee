#pragma once
// The revive offer after a crash: pay 2^timeSaveMe keys or watch a rewarded
// video within a countdown counted in physics steps; running out, or a tap
// outside the dialog, ends the run (the welcome bonus first, once ever).
// Lacking keys, the key button hands over to the not-enough-keys dialog.
#include "platform/scene/Component.h"

namespace engine {
class Image;
class Text;
class SceneObject;
}  // namespace engine

class MessageSaveMe : public engine::ComponentOf<MessageSaveMe> {
public:
    static constexpr float kAdsDoneDelay = 0.5f;

    std::string_view typeName() const override { return "MessageSaveMe"; }
    static void RegisterOperations(engine::Operations<MessageSaveMe>& ops);
    void onAttach() override { enableFixedUpdate(); }
    void fixedUpdate(float step) override;

    void StartShowMessage();
    void ButtonSaveMeClick();
    void OnFreeClick();
    void CallReward(int res);
    void HandleClickAdsDone();
    void PanelOutsideClick();
    // Step 6 of the offer, shared with the not-enough-keys dialog: the
    // welcome bonus if it was never given (its box ends the run), else the end.
    static void EndRun();

    engine::Image* iconCooldown = nullptr;
    engine::Text* textKey = nullptr;
    engine::Text* totalTextKey = nullptr;
    engine::SceneObject* mesNotEnoughKey = nullptr;  // opened when keys are lacking
    int timeCooldown = 3;
    bool mesShow = false;
    int totalTime = 0;
    int tunTime = 0;

private:
    void Finish();
};
