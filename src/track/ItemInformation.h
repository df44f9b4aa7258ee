#pragma once
// One pickup of a segment or of the sky trail (a single coin is one pickup):
// decides whether it appears, dresses mission and challenge pickups with their
// model, hides itself once passed and reveals coins only when they come near.
#include <string>

#include "core/GameTypes.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

class ItemInformation : public engine::ComponentOf<ItemInformation> {
public:
    std::string_view typeName() const override { return "ItemInformation"; }
    static void RegisterOperations(engine::Operations<ItemInformation>& ops);
    void onAttach() override { enableFixedUpdate(); }
    void fixedUpdate(float step) override;
    void onCloned(const engine::CloneMap& map) override;

    // The appear-or-substitute decision.
    void CallStart();
    // Ends the pickup's life (collected, pulled in or swept away).
    void ResetItem();
    // Shows the visible parts of a waiting coin or high pickup once it is near.
    void UpdateShowItems();

    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;
    engine::SceneObject* objectOther = nullptr;
    engine::SceneObject* pointFllow = nullptr;
    engine::SceneObject* meshShow = nullptr;
    float speedRotate = 50.0f;
    bool heightItem = false;
    std::string valueText;
    int indexText = -1;
    bool checkShowItems = false;
    bool startNow = false;
    // Set by the magnet while it pulls this pickup in; a pulled coin is not revealed again.
    bool magnetPull = false;

private:
    void Hide();
    void SetChildrenActive(bool on);
    // Replaces the shown model by a fresh copy of `model`; false when there is none.
    bool DressModel(const engine::SceneObject* model);
    bool DressChallenge();

    float meshAngle_ = 0;
};
