#pragma once
// The promotion carousel: a strip of the other games of the remote settings,
// one icon each, that eases onto the icon nearest to where a drag ends and
// shows that one at full size, the others at 80 %. A tap opens the game's
// address (http or https only). An icon that cannot be downloaded keeps the
// template's picture. With no game the strip stays hidden.
#include <vector>

#include "online/RemoteConfig.h"
#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

class MoreApps : public engine::ComponentOf<MoreApps> {
public:
    static constexpr float kPictureLimitBytes = 1 << 20;

    std::string_view typeName() const override { return "MoreApps"; }
    static void RegisterOperations(engine::Operations<MoreApps>& ops);
    void onStart() override;
    void update(float) override;

    void InitMoreApps();
    void ItemClicked(int itemIndex);
    void LoadImage(engine::SceneObject& image, std::string mediaUrl);

    engine::SceneObject* scrollbar = nullptr;  // carries the strip's Scrollbar, 0 first item .. 1 last
    float scrollPos = 0;
    std::vector<float> pos;
    engine::SceneObject* listItem = nullptr;  // the template: a button with a raw picture
    engine::SceneObject* strip = nullptr;     // shown only while there is a game to promote
    float itemWidth = 110;
    std::vector<MoreAppsItem> icons;
};
