/*
 * Turns a score reply into rows on screen and keeps them coloured. Build is a coroutine that
 * spreads its work over frames: it fills an inactive copy of the template, then replaces the
 * object behind panelTop and starts the avatar routines. The number from NextRequest decides
 * whether a build may go on, before it starts and after each wait. rows and rowObjects_ run in
 * parallel, so index k means the same row in both, and RefreshRows relies on that.
 */
#include "online/TopListView.h"

#include <algorithm>

#include "core/Modules.h"
#include "online/ButtonFriend.h"
#include "online/FriendsList.h"
#include "online/OnlineAvatars.h"
#include "online/PlayerName.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/ObjectViews.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {
void setText(engine::SceneObject& row, std::string_view child, std::string text) {
    if (engine::SceneObject* o = row.findChild(child))
        if (auto* t = o->getComponent<engine::Text>()) t->setText(std::move(text));
}

// The row's background and friend button, which follow the friends and the player's own tag.
void markRow(engine::SceneObject& row, const ScoreRow& data, int k, const TopListView& view, engine::Color baseColor) {
    const std::string& ownTag = SharedFriends().ownTag();
    // The player's own colour wins over the striping. Otherwise k = 1, 3, 5 take the line colour
    // and k = 0, 2, 4 the template's; an empty own tag matches no row, not even one whose tag is
    // empty too.
    if (auto* background = row.getComponent<engine::Image>())
        background->color = !ownTag.empty() && data.tag == ownTag ? view.ownRowColor
                            : k % 2 == 1                          ? Modules::colorListLine
                                                                  : baseColor;
    if (engine::SceneObject* button = row.findChild("ButtonFriend"))
        if (auto* add = button->getComponent<ButtonFriend>()) add->Show(data);
}

void fillRow(engine::SceneObject& row, const ScoreRow& data, int k, const TopListView& view, engine::Color baseColor) {
    markRow(row, data, k, view, baseColor);
    setText(row, "Name", PlayerNameShown(data.name));
    setText(row, "Score", data.value);
    setText(row, "Index", std::to_string(data.rank));
}

// Rows one under another from the first one's place, and the content as tall as they are.
void placeRow(engine::SceneObject& row, const engine::RectTransform& first, int k) {
    // Row 0 is `first` itself and stays where it is. With rows 48 high and a spacing of 4, row 3
    // lies 3 * 52 = 156 lower.
    if (auto* rect = row.getComponent<engine::RectTransform>())
        rect->anchoredPosition.y = first.anchoredPosition.y - k * (first.sizeDelta.y + TopListView::kRowSpacing);
}

// `top` is the gap above the first row, and the same gap is left below the last. With y = -30, a
// centred pivot and a height of 48 it is 6, so three rows need 12 + 144 + 8 = 164.
void fitContent(engine::SceneObject& content, const engine::RectTransform& first, int rows) {
    auto* rect = content.getComponent<engine::RectTransform>();
    if (!rect) return;
    float top = -(first.anchoredPosition.y + first.sizeDelta.y * (1 - first.pivot.y));
    rect->sizeDelta.y = 2 * top + rows * first.sizeDelta.y + (rows - 1) * TopListView::kRowSpacing;
}
}  // namespace

void TopListView::ShowLoading() {
    if (!panelLoading) return;
    panelLoading->setActive(true);
    panelLoading->sendMessage("CallStart");  // its dotted text starts again
}

void TopListView::ShowLoadingIfEmpty() {
    engine::SceneObject* top = parentList ? parentList->world().resolve(panelTop) : nullptr;
    if (!top) {
        ShowLoading();
    } else if (panelLoading) {
        panelLoading->setActive(false);
    }
}

// Touches only colours and friend buttons, never the texts. It needs baseColor_ as Build read it,
// because the first row's own background may have been repainted since.
void TopListView::RefreshRows() {
    engine::World* world = parentList ? &parentList->world() : nullptr;
    for (size_t k = 0; world && k < rowObjects_.size() && k < rows.size(); ++k)
        if (engine::SceneObject* row = world->resolve(rowObjects_[k])) markRow(*row, rows[k], static_cast<int>(k), *this, baseColor_);
}

void TopListView::ShowOwnRank(int64_t place, const std::string& value) {
    // Kept even when there is no `ownRank` or the row stays hidden, since Build decides again with
    // this place once it has new rows.
    ownPlace_ = place;
    if (!ownRank) return;
    ShowOwnRankIfOutside();
    if (place <= 0) return;
    setText(*ownRank, "Index", std::to_string(place));
    setText(*ownRank, "Name", PlayerNameShown(Modules::fbName));
    setText(*ownRank, "Score", value);
    if (auto* background = ownRank->getComponent<engine::Image>()) background->color = ownRowColor;
}

void TopListView::ShowOwnRankIfOutside() {
    if (!ownRank) return;
    const std::string& ownTag = SharedFriends().ownTag();
    // An unknown own tag counts as not being in the rows, so a place of 57 is then shown whatever
    // the list holds.
    const bool inRows = !ownTag.empty() && std::any_of(rows.begin(), rows.end(), [&](const ScoreRow& r) { return r.tag == ownTag; });
    ownRank->setActive(ownPlace_ > 0 && !inRows);
}

// `list` is taken by value and so lives in the coroutine across the waits. The view itself and
// `owner` are used after them too, so both must outlast the routine.
engine::Routine TopListView::Build(engine::Component& owner, ScoreList list, uint64_t request, bool loadAvatars) {
    if (request != requested_ || !listTemp || !parentList) co_return;  // a newer request is on its way
    if (!list.replacesList()) {
        // A list that stopped at a bad row would be a wrong list: the one shown stays.
        if (list.status == ScoreList::Status::NoList && loadingOnNoList) ShowLoadingIfEmpty();
        co_return;
    }
    engine::World& world = owner.world();
    // A build cut short (its owner was hidden) left its copy behind.
    if (engine::SceneObject* left = world.resolve(pending_)) left->destroy();
    engine::SceneObject& copy = world.instantiate(*listTemp, engine::World::Placement{parentList, pointList, {}, false});
    copy.setName(listTemp->name());
    copy.setActive(false);  // out of sight until whole
    // Noted before the first wait, so that the next build can find this copy if the routine never
    // resumes.
    pending_ = copy.handle();
    engine::SceneObject* content = copy.findChild("Content");
    engine::SceneObject* item = content ? content->findChild("Item") : nullptr;
    auto* first = item ? item->getComponent<engine::RectTransform>() : nullptr;
    if (!item || !first) {
        copy.destroy();
        co_return;
    }
    // Read before the loop: row 0 is the item itself, and filling it overwrites this colour.
    const engine::Color baseColor = item->getComponent<engine::Image>() ? item->getComponent<engine::Image>()->color
                                                                          : engine::Color{1, 1, 1, 1};
    baseColor_ = baseColor;
    // Collected apart from rowObjects_, which goes on describing the list still shown while this
    // build waits between frames.
    std::vector<engine::Handle> rowObjects;
    rowObjects.reserve(list.rows.size());
    for (size_t k = 0; k < list.rows.size(); ++k) {
        // Later rows are copied from the item after it was filled as row 0, so fillRow has to set
        // every text anew or row 0's would show through.
        engine::SceneObject& row = k == 0 ? *item : world.instantiate(*item, content);
        placeRow(row, *first, static_cast<int>(k));
        fillRow(row, list.rows[k], static_cast<int>(k), *this, baseColor);
        rowObjects.push_back(row.handle());
        // With 25 rows the routine waits after the 10th and the 20th.
        if ((k + 1) % kRowsPerFrame == 0) {
            co_await engine::nextFrame();
            if (request != requested_) {  // a newer reply will build its own
                copy.destroy();
                co_return;
            }
        }
    }
    // An empty list still holds the template's one row, which must not show.
    item->setActive(!list.rows.empty());
    fitContent(*content, *first, static_cast<int>(list.rows.size()));

    // There is no wait from here to the end, so the handle, the rows and their objects change
    // together and nothing else runs in between.
    if (engine::SceneObject* old = world.resolve(panelTop)) old->destroy();
    panelTop = copy.handle();
    pending_ = {};
    rows = std::move(list.rows);
    rowObjects_ = rowObjects;
    avatars.Rebuild();
    copy.setActive(true);
    if (auto* scroll = copy.getComponent<engine::ScrollRect>()) {
        scroll->content = content->handle();
        scroll->setNormalizedPosition({0, 1});
    }
    if (panelLoading) panelLoading->setActive(false);
    // The new rows may hold the player where the old ones did not, or the other way round.
    ShowOwnRankIfOutside();
    ++built_;
    OnlineAvatars& loader = OnlineAvatars::Of(world);
    for (size_t k = 0; k < rows.size(); ++k) {
        // A slot is added even when no avatar is loaded, which keeps slots and rows in step.
        const int slot = avatars.AddSlot();
        engine::SceneObject* row = world.resolve(rowObjects[k]);
        engine::SceneObject* avatar = row ? row->findChild("Avatar") : nullptr;
        if (loadAvatars && avatar) owner.startRoutine(loader.LoadRow(rows[k].avatar, slot, avatars, avatar->handle()));
    }
}
