#pragma once
// One top list on screen, built from a list template (an object holding a
// child "Content", which holds one row "Item" with the children "Avatar",
// "Name", "Score", "Index" and, where players may be kept as friends,
// "ButtonFriend") into a container: the leaderboard page's tabs and the rooms
// dialog's ranking. A reply replaces the list shown only when it read whole; a
// reply to an older request than the newest is dropped; the rows of a new list
// are built a few a frame, out of sight, and the finished list takes the old
// one's place in one go. The player's own row stands out in its own colour,
// and a row of the same parts below the list ("ownRank") can show the
// player's place when it lies outside the rows.
#include <cstdint>
#include <string>
#include <vector>

#include "online/AvatarList.h"
#include "online/ScoreList.h"
#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"
#include "platform/time/Routine.h"

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

struct TopListView {
    static constexpr int kRowsPerFrame = 10;
    static constexpr float kRowSpacing = 4;

    const engine::SceneObject* listTemp = nullptr;  // the list template (inactive)
    engine::SceneObject* parentList = nullptr;      // the tab's container
    engine::Vec3 pointList{};                       // where the built list sits in the container
    engine::SceneObject* panelLoading = nullptr;    // shown with its dotted text until a list is built
    bool loadingOnNoList = true;                    // a "no list" reply shows the loading panel again
    engine::SceneObject* ownRank = nullptr;         // the player's own place, below the list; hidden until known
    engine::Color ownRowColor{1.0f, 0.86f, 0.45f, 1};

    engine::Handle panelTop;  // the list built last, or none
    AvatarList avatars;       // one slot per row of panelTop
    std::vector<ScoreRow> rows;  // what panelTop shows

    // A new request for this list: replies to earlier ones are dropped from now on.
    uint64_t NextRequest() { return ++requested_; }
    // The builder for the reply to request `request`; `owner` runs the row and avatar routines.
    engine::Routine Build(engine::Component& owner, ScoreList list, uint64_t request, bool loadAvatars);
    // The loading panel when nothing is built yet, else the list.
    void ShowLoadingIfEmpty();
    // The rows' colours and friend buttons again, after the friends or the player's own tag changed.
    void RefreshRows();
    // Shows the player's place and value in `ownRank` while the player's row is not among the rows;
    // a place of 0 (in no such list) hides it.
    void ShowOwnRank(int64_t place, const std::string& value);

    int built() const { return built_; }

private:
    void ShowLoading();

    uint64_t requested_ = 0;
    engine::Handle pending_;  // the copy being built
    void ShowOwnRankIfOutside();

    std::vector<engine::Handle> rowObjects_;  // the rows of panelTop, in order
    int64_t ownPlace_ = 0;
    engine::Color baseColor_{1, 1, 1, 1};
    int built_ = 0;
};
