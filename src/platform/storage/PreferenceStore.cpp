/*
 * Keeps typed settings in memory and mirrors them in a JSON file. The constructor loads the file,
 * the setters change only the map, and nothing reaches the disk until save(). Each value is stored
 * as an object with one member, "i", "f" or "s", so its type survives the round trip. With an
 * empty path the store lives in memory only.
 */
#include "platform/storage/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {
namespace {
constexpr int kFormat = 1;
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) load();
}

void PreferenceStore::load() {
    std::error_code ec;
    // No file yet is an ordinary first start, so nothing is logged.
    if (!std::filesystem::exists(file_, ec)) return;
    std::optional<std::string> text = readWholeFile(file_);
    // Moves the bad file away so the next save() does not overwrite it. The values are cleared
    // because an exception may come after some entries were already taken over.
    auto keepAside = [&](const std::string& why) {
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
        std::filesystem::path aside = file_;
        aside += ".damaged-" + std::to_string(stamp);
        std::error_code rc;
        std::filesystem::rename(file_, aside, rc);
        logError("preferences {}: {}; kept aside as {} and starting empty", file_.string(), why, aside.string());
        values_.clear();
    };
    if (!text) return keepAside("unreadable");
    try {
        nlohmann::json j = nlohmann::json::parse(*text);
        if (!j.is_object() || !j.contains("values") || !j["values"].is_object())
            return keepAside("not a preference file");
        for (auto& [key, v] : j["values"].items()) {
            // An entry must name exactly one type; others are skipped without a log line, and the
            // rest of the file still loads.
            if (!v.is_object() || v.size() != 1) continue;
            if (v.contains("i") && v["i"].is_number_integer())
                values_[key] = v["i"].get<int>();
            else if (v.contains("f") && v["f"].is_number())
                values_[key] = v["f"].get<float>();
            else if (v.contains("s") && v["s"].is_string())
                values_[key] = v["s"].get<std::string>();
            else
                logWarn("preferences {}: entry '{}' has no usable value; dropped", file_.string(), key);
        }
    } catch (const std::exception& e) {
        keepAside(std::string("damaged (") + e.what() + ")");
    }
}

bool PreferenceStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

// The getters do not convert: a key holding a float gives nullopt here, just like a missing key,
// although has() returns true.
std::optional<int> PreferenceStore::getInt(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return std::nullopt;
}

std::optional<float> PreferenceStore::getFloat(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return std::nullopt;
}

std::optional<std::string> PreferenceStore::getString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

// The setters replace the type along with the value, so setFloat on a key that held an int leaves
// only the float.
void PreferenceStore::setInt(std::string_view key, int v) { values_.insert_or_assign(std::string(key), v); }
void PreferenceStore::setFloat(std::string_view key, float v) { values_.insert_or_assign(std::string(key), v); }
void PreferenceStore::setString(std::string_view key, std::string_view v) {
    values_.insert_or_assign(std::string(key), std::string(v));
}
void PreferenceStore::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}
void PreferenceStore::clear() { values_.clear(); }

bool PreferenceStore::save() {
    // A memory-only store has nothing to write and counts as saved.
    if (file_.empty()) return true;
    nlohmann::json values = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        // The double braces build an object: volume = 3 is written as "volume": {"i": 3}.
        if (auto* i = std::get_if<int>(&v)) values[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) values[key] = {{"f", *f}};
        else values[key] = {{"s", std::get<std::string>(v)}};
    }
    nlohmann::json doc = {{"format", kFormat}, {"values", values}};
    std::string error;
    // Invalid UTF-8 in a text (typed names) must not stop the save: replace it.
    std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    // On failure the values stay in memory, so save() can be called again.
    if (!writeFileAtomically(file_, text, &error)) {
        logError("preferences not saved: {}", error);
        return false;
    }
    return true;
}

}  // namespace engine
