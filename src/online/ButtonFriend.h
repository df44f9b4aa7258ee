#pragma once
// The small friend button of a top-list row: "+" keeps the row's player as a
// friend, the tick of a friend lets the player go again. Hidden on the
// player's own row and on rows without a tag (a list from an older server).
#include <string>

#include "online/FriendsList.h"
#include "online/ScoreList.h"
#include "platform/scene/Component.h"

class ButtonFriend : public engine::ComponentOf<ButtonFriend> {
public:
    std::string_view typeName() const override { return "ButtonFriend"; }
    static void RegisterOperations(engine::Operations<ButtonFriend>& ops);

    // The sprites of the two states, set by the layout.
    std::string spriteAdd, spriteFriend;

    // The row's player; shows or hides the button and gives it the icon of its state.
    void Show(const ScoreRow& row);
    // The icon again, after the friends or the player's own tag changed.
    void ShowMark();
    void ButtonFriendClick();

private:
    Friend player_;
};
