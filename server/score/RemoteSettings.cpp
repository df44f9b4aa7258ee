/*
 * Checks an operator's remote settings text and gives it back as compact JSON, or gives the reason
 * it was refused. loadRemoteSettings first looks at each key alone: its kind, and through
 * itemProblem the promoted items. Then it checks the rules that join keys or limit a text's
 * content, relying on the kinds proved by the first pass. The first problem found ends the work,
 * so one message comes out per run.
 */
#include "RemoteSettings.h"

#include <nlohmann/json.hpp>

#include <array>

namespace scoreserver {

namespace {
using Json = nlohmann::json;

constexpr std::array<const char*, 3> kIntegerKeys = {"mode", "modeReward", "moreAppsListCount"};
constexpr std::array<const char*, 9> kTextKeys = {"adsPattern",    "rewardPattern",  "admob_banner",
                                                  "admob_interstitial", "admob_reward", "video_game_id",
                                                  "video_interstitial", "video_reward", "moreApps"};
constexpr std::string_view kItemPrefix = "moreAppsListItem";

bool contains(const auto& keys, const std::string& key) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

bool webAddress(const Json& j) {
    if (!j.is_string()) return false;
    const std::string& s = j.get_ref<const std::string&>();
    return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0;
}

std::optional<std::string> itemProblem(const std::string& key, const Json& value) {
    std::string_view number = std::string_view(key).substr(kItemPrefix.size());
    // "moreAppsListItem01" is refused because the count check later builds its keys with
    // std::to_string, which writes no leading zero.
    if (number.empty() || number[0] == '0' || number.find_first_not_of("0123456789") != std::string_view::npos)
        return key + " is not " + std::string(kItemPrefix) + " followed by a number from 1";
    if (!value.is_string()) return key + " must be a text holding a JSON object";
    // The item is JSON inside a JSON string, so it needs a second parse. With exceptions off, bad
    // text comes back as a discarded value.
    Json item = Json::parse(value.get<std::string>(), nullptr, false);
    // The object test must come before value(), which throws on other kinds. A missing "icon" or
    // "url" becomes null, which webAddress refuses.
    if (item.is_discarded() || !item.is_object() || !webAddress(item.value("icon", Json())) ||
        !webAddress(item.value("url", Json())))
        return key + " must hold {\"icon\": \"http(s)://...\", \"url\": \"http(s)://...\"}";
    return std::nullopt;
}
}  // namespace

std::optional<std::string> loadRemoteSettings(std::string_view text, std::string* why) {
    auto refuse = [&](std::string problem) -> std::optional<std::string> {
        if (why) *why = std::move(problem);
        return std::nullopt;
    };
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return refuse("not a JSON object");
    for (auto& [key, value] : j.items()) {
        if (contains(kIntegerKeys, key)) {
            if (!value.is_number_integer()) return refuse(key + " must be a whole number");
        } else if (contains(kTextKeys, key)) {
            if (!value.is_string()) return refuse(key + " must be a text");
        } else if (key.rfind(kItemPrefix, 0) == 0) {
            if (auto problem = itemProblem(key, value)) return refuse(*problem);
        } else {
            return refuse("unknown key " + key);
        }
    }
    // get cannot throw here: the loop above has already refused a "moreApps" that is not a string.
    if (j.contains("moreApps") && !j["moreApps"].get<std::string>().empty() && !webAddress(j["moreApps"]))
        return refuse("moreApps must be empty or an http/https address");
    int64_t count = j.value("moreAppsListCount", int64_t{0});
    // A count of 2 needs items 1 and 2; an item 3 is still accepted. Without a count, no item is
    // required.
    for (int64_t n = 1; n <= count; ++n)
        if (!j.contains(std::string(kItemPrefix) + std::to_string(n)))
            return refuse("moreAppsListCount is " + std::to_string(count) + " but moreAppsListItem" +
                          std::to_string(n) + " is missing");
    return j.dump();
}

}  // namespace scoreserver
