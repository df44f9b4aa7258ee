/*
 * Reads one flat JSON object into a map of doubles and texts, from disk or from a string already
 * in memory. load passes what it read to fromText, so both ways share one parser and its fallback
 * to an empty result.
 */
#include "platform/storage/SettingsFile.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

SettingsFile SettingsFile::load(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload keeps exists from throwing; a path it cannot examine counts as
    // missing, without a log line.
    if (file.empty() || !std::filesystem::exists(file, ec)) {
        SettingsFile none;
        none.origin_ = file.string();
        return none;
    }
    std::string why;
    std::optional<std::string> text = readRegularFile(file, kMaxFileBytes, &why);
    if (!text) {
        logError("settings {}: {}; using the defaults", file.string(), why);
        return {};
    }
    return fromText(*text, file.string());
}

SettingsFile SettingsFile::fromText(std::string_view text, std::string origin) {
    SettingsFile s;
    s.origin_ = std::move(origin);
    // With exceptions off, bad JSON comes back as a discarded value, which the next check catches
    // along with arrays and bare values.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        logError("settings {}: not a JSON object; using the defaults", s.origin_);
        return s;
    }
    for (auto& [key, v] : j.items()) {
        // Integers become doubles too: 3 is stored as 3.0. An entry of another kind costs only
        // itself; the rest still load.
        if (v.is_number())
            s.values_[key] = v.get<double>();
        else if (v.is_string())
            s.values_[key] = v.get<std::string>();
        else
            logWarn("settings {}: '{}' is neither a number nor a text; ignored", s.origin_, key);
    }
    return s;
}

std::optional<std::string> SettingsFile::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* t = std::get_if<std::string>(&it->second)) return *t;
    return std::nullopt;
}

// No conversion is tried: an entry written as "12" is a text and yields nothing here.
std::optional<double> SettingsFile::getNumber(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* d = std::get_if<double>(&it->second)) return *d;
    return std::nullopt;
}

}  // namespace engine
