#pragma once
// Where the score server is and the limits of the transfers to it. Read from
// the game's settings file ("scoreServer", "httpConnectTimeoutSeconds",
// "httpTimeoutSeconds", "httpMaxResponseBytes", "avatarMaxBytes",
// "avatarMaxPixels"); the --score-server flag wins over the file.
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"
#include "platform/net/Picture.h"
#include "platform/storage/SettingsFile.h"

inline constexpr const char* kDefaultScoreServer = "http://127.0.0.1:8780/";

struct OnlineSettings {
    std::string scoreServer = kDefaultScoreServer;
    engine::HttpLimits http;
    engine::PictureLimits avatar{512 * 1024, 1024 * 1024};
};

// An http or https base address with a host and no user info, query or
// fragment, ending in "/"; nothing for anything else.
std::optional<std::string> NormalizeScoreServer(std::string_view address);

// Bad values are logged and replaced by their defaults.
OnlineSettings LoadOnlineSettings(const engine::SettingsFile& file, std::string_view scoreServerFlag = {});
