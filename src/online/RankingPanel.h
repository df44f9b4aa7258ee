#pragma once
// The rooms dialog's second panel, the multiplayer ranking: the race builds
// the dialog and leaves this panel empty for the score pages, which install
// their builder here (engine::ServiceSlot<RankingPanel>). The default shows nothing.
namespace engine {
class SceneObject;
}

class RankingPanel {
public:
    virtual ~RankingPanel() = default;
    // Once, when the dialog is built: `panel` is a 440x560 area of the dialog's box.
    virtual void Build(engine::SceneObject& /*panel*/) {}
    // The player opened the panel: the post and the download start.
    virtual void Show(engine::SceneObject& /*panel*/) {}
};
