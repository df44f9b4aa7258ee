#pragma once
// Where the score server is and the limits of the transfers to it. Read from
// the game's settings file ("scoreServer", "httpConnectTimeoutSeconds",
// "httpTimeoutSeconds", "httpMaxResponseBytes", "avatarMaxBytes",
// "avatarMaxPixels"), and where sharing goes ("shareFeedHost",
// "shareHomePage", "shareAppId", "promotionServer"); the --score-server flag
// wins over the file.
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/HttpClient.h"
#include "platform/net/Picture.h"
#include "platform/storage/SettingsFile.h"

inline constexpr const char* kDefaultScoreServer = "http://127.0.0.1:8780/";

// The social network the game is shared on, and the promotion server the post points at.
struct ShareSettings {
    std::string feedHost = "https://www.facebook.com/";
    std::string homePage = "https://www.facebook.com/";
    std::string appId;  // the game's application identifier on the social network; none until an operator sets it
    std::string promotionServer = kDefaultScoreServer;
};

struct OnlineSettings {
    std::string scoreServer = kDefaultScoreServer;
    engine::HttpLimits http;
    engine::PictureLimits avatar{512 * 1024, 1024 * 1024};
    ShareSettings share;
};

// An http or https base address with a host and no user info, query or
// fragment, ending in "/"; nothing for anything else.
std::optional<std::string> NormalizeWebBase(std::string_view address);

// Bad values are logged and replaced by their defaults.
OnlineSettings LoadOnlineSettings(const engine::SettingsFile& file, std::string_view scoreServerFlag = {});
