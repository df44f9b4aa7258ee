/*
 * Toggles one player in the shared friends list and draws the button from that list, keeping no
 * friend state of its own. Show must supply the row's player before a click can act on it.
 */
#include "online/ButtonFriend.h"

#include "core/Modules.h"
#include "online/PageAchievement.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

void ButtonFriend::RegisterOperations(engine::Operations<ButtonFriend>& ops) {
    ops.add("ButtonFriendClick", &ButtonFriend::ButtonFriendClick);
}

void ButtonFriend::Show(const ScoreRow& row) {
    player_ = {row.tag, row.name, row.avatar, IsDecimalScore(row.value) ? row.value : ""};
    ShowMark();
}

void ButtonFriend::ShowMark() {
    const FriendsList& friends = SharedFriends();
    object().setActive(IsPlayerTag(player_.tag) && player_.tag != friends.ownTag());
    if (auto* image = object().getComponent<engine::Image>()) image->sprite = friends.Has(player_.tag) ? spriteFriend : spriteAdd;
}

void ButtonFriend::ButtonFriendClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    FriendsList& friends = SharedFriends();
    // Remove returns false for a player who is not a friend, which turns the click into an Add. If
    // a full list refuses it, ShowMark still shows the add icon.
    if (!friends.Remove(player_.tag)) friends.Add(player_);
    ShowMark();
    if (PageAchievement* page = PageAchievement::Find()) page->FriendsChanged();
}
