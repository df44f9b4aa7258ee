/*
 * Holds the remote settings as one JSON object that is replaced whole, never merged. Start first
 * loads the kept copy, so there are values to read at once, and then asks the server. Both texts
 * pass through Accept, and a rejected one leaves the present values alone.
 */
#include "online/RemoteSettings.h"

#include <limits>

#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/AtomicFile.h"

namespace {
// The same limit holds for the reply and the kept copy, so a reply that was stored is not too
// large to read back.
constexpr size_t kMaxBytes = 256 * 1024;
}  // namespace

bool RemoteSettings::Accept(std::string_view text, std::string_view from) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::logWarn("remote settings from {} are not one JSON object; keeping the values known so far", from);
        return false;
    }
    values_ = std::move(parsed);
    return true;
}

int RemoteSettings::GetInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    // The range is tested before the number is narrowed: 3000000000 gives 0 and a warning, not a
    // wrapped value.
    if (it->is_number_integer() && *it >= std::numeric_limits<int>::min() && *it <= std::numeric_limits<int>::max())
        return it->get<int>();
    // JSON numbers with a fraction or an exponent arrive as floats, so 2.0 reads as 2 and 1e3 as
    // 1000, while 2.5 gives 0.
    if (it->is_number_float()) {
        double v = it->get<double>();
        if (v == static_cast<double>(static_cast<int64_t>(v)) && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    }
    engine::logWarn("remote setting '{}' is not a whole number; using 0", key);
    return 0;
}

std::string RemoteSettings::GetString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    engine::logWarn("remote setting '{}' is not a text; using \"\"", key);
    return {};
}

void RemoteSettings::Start(engine::HttpClient& client, const std::string& serverBase,
                           const std::filesystem::path& folder) {
    const std::filesystem::path cache = folder.empty() ? std::filesystem::path() : folder / kCacheFile;
    if (!cache.empty())
        if (auto kept = engine::readRegularFile(cache, kMaxBytes)) Accept(*kept, cache.string());
    auto request = client.get(serverBase + kPath, {.maxResponseBytes = kMaxBytes});
    // The callback keeps `this`, so the settings object must outlive the request.
    request->onDone([this, cache](const engine::HttpRequest& r) {
        if (r.failed() || r.status() != 200) {
            engine::logInfo("remote settings not received ({}); using the values known so far",
                            r.failed() ? r.error() : "HTTP status " + std::to_string(r.status()));
            return;
        }
        // Checked before the write below, so a malformed reply cannot overwrite a good kept copy.
        if (!Accept(r.text(), "the score server")) return;
        ++replies_;
        std::string why;
        if (!cache.empty() && !engine::writeFileAtomically(cache, r.text(), &why))
            engine::logWarn("remote settings not kept in {}: {}", cache.string(), why);
    });
}

RemoteSettings& SharedRemoteSettings() {
    static RemoteSettings settings;
    return settings;
}
