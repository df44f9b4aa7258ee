/*
 * Builds the list, the loading text and a hidden row for the player's own place, hands them to the
 * RankingMultiplayer component on the same panel, and on opening starts that component if the
 * panel has one.
 */
#include "online/RankingPanelLayout.h"

#include "online/RankingMultiplayer.h"
#include "online/TopListLayout.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
// The list fills the panel down to the player's own place.
constexpr UiPlace kListPlace{{0.5f, 1}, {0, -236}, {440, 472}};
// The list takes the top 472 of the panel's 560 units, which leaves 88 for this row.
constexpr UiPlace kOwnPlace{{0.5f, 0}, {0, 32}, kTopRowSize};
}  // namespace

void RankingPanelLayout::Build(engine::SceneObject& panel) {
    auto& ranking = panel.addComponent<RankingMultiplayer>();
    TopListView& view = ranking.listMultiPlayer;
    view.listTemp = &TopListTemplate(panel, kListPlace, true);
    view.parentList = &panel;
    view.panelLoading = &TopListLoading(panel, {0, 40});
    engine::SceneObject& own = UiPanel(panel, "OwnRank", kOwnPlace, kTopRow, kSpriteRound).object();
    TopRowParts(own, false);
    own.setActive(false);
    view.ownRank = &own;
}

void RankingPanelLayout::Show(engine::SceneObject& panel) {
    if (auto* ranking = panel.getComponent<RankingMultiplayer>()) ranking->StartLoadRanking();
}

}  // namespace content
