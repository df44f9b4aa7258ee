#pragma once
// Builds the rooms dialog's multiplayer ranking into the panel the race leaves
// for it, and starts its download when the player opens it. The bootstrap
// installs it in engine::ServiceSlot<RankingPanel>.
#include "online/RankingPanel.h"

namespace content {

class RankingPanelLayout : public RankingPanel {
public:
    void Build(engine::SceneObject& panel) override;
    void Show(engine::SceneObject& panel) override;
};

}  // namespace content
