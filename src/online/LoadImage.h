#pragma once
// Downloads one list row's avatar into its slot of the owner's AvatarList and
// hands it to `show` (which shows the top-left 128 x 128 pixels at most).
// Only http and https addresses are fetched; "Null", a failed download, a
// picture over the limits or a list rebuilt meanwhile leave the row as it was.
#include <functional>
#include <string>

#include "online/AvatarList.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Picture.h"
#include "platform/time/Routine.h"

using AvatarShow = std::function<void(const engine::Picture&)>;

engine::Routine LoadImage(engine::HttpClient& client, std::string url, int index, AvatarList& list,
                          engine::PictureLimits limits, AvatarShow show);
