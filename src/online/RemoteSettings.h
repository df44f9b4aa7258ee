#pragma once
// The remote-settings service the game reads its remotely controlled values
// from: the score server's "remote-settings" (one JSON object). The last copy
// received is kept in the data folder, so a start without the server reads the
// values it last had; a copy that arrives after the settings were read is used
// the next time they are read. Values are read by key with the defaults of a
// missing key: 0 and the empty text; a value of the wrong kind reads as missing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class HttpClient;
}

class RemoteSettings {
public:
    static constexpr const char* kPath = "remote-settings";
    static constexpr const char* kCacheFile = "remote-settings.json";

    // Takes a reply (or the kept copy); false, with a log line, when it is not one JSON object.
    bool Accept(std::string_view text, std::string_view from);
    bool has(std::string_view key) const { return values_.contains(key); }

    // The integer under `key`: 0 when absent; 0 (logged) when not a whole number in the int range.
    int GetInt(std::string_view key) const;
    // The text under `key`: "" when absent; "" (logged) when not a text.
    std::string GetString(std::string_view key) const;

    // Reads the kept copy in `folder`, then asks `server` for a new one, kept there when it arrives.
    void Start(engine::HttpClient& client, const std::string& serverBase, const std::filesystem::path& folder);
    int replies() const { return replies_; }

private:
    nlohmann::json values_ = nlohmann::json::object();
    int replies_ = 0;
};

// The one source the game reads from.
RemoteSettings& SharedRemoteSettings();
