#pragma once
// The new-high-score page after a run that beat the best score: the record
// counted up while the current character runs in; a tap (or the back key)
// continues to the mystery box when boxes were collected, else to the results.
// Sits on the page root's "MainCamera" child.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "ui/DialogBackKey.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class PageHighScore : public engine::ComponentOf<PageHighScore> {
public:
    std::string_view typeName() const override { return "PageHighScore"; }
    static void RegisterOperations(engine::Operations<PageHighScore>& ops);
    void onAttach() override { enableUpdate(); }
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

    void CallStart();
    void ChangeAllLanguage() {}  // its texts follow the language themselves
    void TapToContinue();
    void MovePageOver();

    engine::SceneObject* pageRoot = nullptr;
    engine::Text* textHighScore = nullptr;
    engine::Vec3 pointBeginHero{4.0f, -2.4f, 7.5f};
    engine::Vec3 pointShowHero{0, -2.4f, 7.5f};
    engine::Vec3 angleBeginHero{0, 270, 0};
    float speedMove = 3.0f;

private:
    engine::Handle myHero_;
    DialogBackKey backKey_;
};
