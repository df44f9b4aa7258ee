#pragma once
// The timer bar of one running power-up on the run screen: counts its
// duration down in physics steps, shows the remaining part in its "RunTime"
// fill, ends its power-up when it runs out and lets the bars above it in its
// column move down into the freed slot.
#include "core/GameTypes.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

// Local position of a bar slot: even slots form the left column, odd the right, 60 units a row.
engine::Vec3 PanelSlotPosition(int slot);

class PanelShowUseItem : public engine::ComponentOf<PanelShowUseItem> {
public:
    std::string_view typeName() const override { return "PanelShowUseItem"; }
    static void RegisterOperations(engine::Operations<PanelShowUseItem>& ops);
    void onAttach() override { enableFixedUpdate(); }
    void fixedUpdate(float step) override;

    // Starts the bar once its slot, kind and duration range are set: it drops
    // into its slot and starts counting.
    void StartBar();

    // Draws a fresh duration from `newTime` (seconds) and starts counting again.
    void ResetTime(engine::Vec2 newTime);
    // Closes the bar on the next physics step; `handleContentInput` decides whether its power-up ends too.
    void RemovePanel(bool handleContentInput);
    void SetClosePanel();
    void DestroyPanel();
    // Moves the bar to another slot with a short slide.
    void MoveToSlot(int slot);
    // The smallest slot no bar under `bars` takes; with `rightOnly` an odd one.
    static int FreeSlot(const engine::SceneObject& bars, bool rightOnly);
    // Moves every bar of the left column under `bars` into the right one, for
    // item buttons that came in during the run.
    static void LeaveLeftColumn(engine::SceneObject& bars);

    int numberSlot = 0;
    TypeItems codeItemNow = TypeItems::hoverboard;
    engine::Vec2 timeUseItem{5, 10};
    int totalTime = 0;
    int runTimeCool = 0;
    engine::Image* imgProgressBar = nullptr;
    bool handleContent = true;

    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kDropHeight = 120;  // a new bar drops into its slot from this far above

private:
    bool Counts() const;
    void Slide(float step);
    void EndPowerUp() const;
    void MoveDownAbove() const;

    bool closing_ = false;
    engine::Vec3 slideFrom_{};
    float slideTime_ = kSlideSeconds;
};
