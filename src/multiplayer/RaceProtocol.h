#pragma once
// What the two copies of the game agree on: the version they meet under, the
// names of their room messages and live-view objects, and the live picture's
// form. Changing any of these splits the players into two camps.
#include <string_view>

namespace race {

inline constexpr std::string_view kGameVersion = "v1.0";

inline constexpr std::string_view kAskJoinRoom = "AskJoinRoom";
inline constexpr std::string_view kSendJoinRoom = "SendJoinRoom";
inline constexpr std::string_view kSendKickPlayer = "SendKickPlayer";
inline constexpr std::string_view kSendSyncAvatar = "SendSyncAvatar";
inline constexpr std::string_view kSendNullAvatar = "SendNullAvatar";
inline constexpr std::string_view kSendSyncServer = "SendSyncServer";
inline constexpr std::string_view kSendSyncClient = "SendSyncClient";
inline constexpr std::string_view kSendStartGame = "SendStartGame";
inline constexpr std::string_view kSendImage = "SendImage";

// The live-view templates: the master's and the second player's.
inline constexpr std::string_view kPreSyncServer = "PreSyncServer";
inline constexpr std::string_view kPreSyncClient = "PreSyncClient";

// The live picture: a baseline JPEG of exactly this size, at this quality.
inline constexpr int kPictureWidth = 60;
inline constexpr int kPictureHeight = 80;
inline constexpr int kPictureQuality = 75;
// A received avatar is decoded into a picture of at most this size.
inline constexpr int kAvatarSide = 128;

// Names shown to the other player: bytes, no control characters.
inline constexpr size_t kMaxNameBytes = 64;

}  // namespace race
