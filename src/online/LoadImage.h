#pragma once
// Downloads one list row's avatar into its slot of the owner's AvatarList and
// hands it to `show`, scaled down to fit 128 x 128 pixels (a large avatar is
// kept whole, not cut). Only http and https addresses are fetched; "Null", a
// failed download, a picture over the limits or a list rebuilt meanwhile leave
// the row as it was. `mayDecode`, when given, is asked before the picture is
// decoded and the routine waits a frame while it says no, so that many avatars
// arriving together are decoded over several frames.
#include <functional>
#include <string>

#include "online/AvatarList.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Picture.h"
#include "platform/time/Routine.h"

using AvatarShow = std::function<void(const engine::Picture&)>;

engine::Routine LoadImage(engine::HttpClient& client, std::string url, int index, AvatarList& list,
                          engine::PictureLimits limits, AvatarShow show, std::function<bool()> mayDecode = {});
