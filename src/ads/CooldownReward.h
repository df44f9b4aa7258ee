#pragma once
// The free-keys and free-hoverboards dialogs: a waiting time counted from the
// date stamp of the last claim (kept in the saved game, so it runs across
// restarts), then a rewarded video for a random number of keys or hoverboards.
// A stamp in the future (the clock was set back) is stamped anew with now and
// the dialog closes; the keys or hoverboards owned are kept.
#include "platform/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// What tells the two dialogs apart.
struct CooldownValues {
    const char* prefix;      // of the date stamp in the saved game
    const char* title;       // text tables
    const char* info;
    int* total;              // the menu counter's total
    const char* bonusItem;   // Modules::itemBonusViewAds while the video is asked for
};

class RewardCooldown : public engine::Component {
public:
    template <class D>
    static void RegisterOperations(engine::Operations<D>& ops) {
        ops.add("ShowMessageBox", &RewardCooldown::ShowMessageBox);
        ops.add("UpdateTime", &RewardCooldown::UpdateTime);
        ops.add("ButtonViewAdsClick", &RewardCooldown::ButtonViewAdsClick);
        ops.add("ButtonCloseClick", &RewardCooldown::ButtonCloseClick);
        ops.add("CallReward", &RewardCooldown::CallReward);
    }

    void ShowMessageBox();
    void UpdateTime();
    void ButtonViewAdsClick();
    void ButtonCloseClick();
    void CallReward(bool completed);
    // Seconds since the stamp (negative when it lies in the future).
    double ElapsedSeconds() const;

    int secondsCooldown = 15;
    engine::Image* runProgress = nullptr;
    engine::Text* textNumMenu = nullptr;
    engine::SceneObject* messageBox = nullptr;
    bool allowClick = false;
    engine::Text *textTitle = nullptr, *textInfo = nullptr, *textStatus = nullptr;

protected:
    virtual const CooldownValues& values() const = 0;
};

class CooldownKey : public engine::ComponentOf<CooldownKey, RewardCooldown> {
public:
    std::string_view typeName() const override { return "CooldownKey"; }

protected:
    const CooldownValues& values() const override;
};

class CooldownSkis : public engine::ComponentOf<CooldownSkis, RewardCooldown> {
public:
    std::string_view typeName() const override { return "CooldownSkis"; }

protected:
    const CooldownValues& values() const override;
};
