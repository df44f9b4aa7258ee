#pragma once
// Key-value store of ints, floats and texts kept in one JSON file. Every save
// is atomic and durable and leaves a copy of itself beside the file. A damaged
// file is moved aside and the store loads that last good copy, then adds every
// entry of the damaged file that still reads; nothing here throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/PreferenceFile.h"

namespace engine {

class PreferenceStore {
public:
    // Larger files are not preference files: never read, never written.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    // An empty path keeps the store in memory only (tests).
    explicit PreferenceStore(std::filesystem::path file = {});

    bool has(std::string_view key) const;
    std::optional<int> getInt(std::string_view key) const;
    std::optional<float> getFloat(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;
    int getInt(std::string_view key, int fallback) const { return getInt(key).value_or(fallback); }
    float getFloat(std::string_view key, float fallback) const { return getFloat(key).value_or(fallback); }
    std::string getString(std::string_view key, std::string_view fallback) const {
        auto v = getString(key);
        return v ? *v : std::string(fallback);
    }
    void setInt(std::string_view key, int v);
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);
    void remove(std::string_view key);
    void clear();
    // Writes the file and its last good copy; false (logged) when the file could not be written.
    bool save();

    const std::filesystem::path& file() const { return file_; }
    // The file + ".last-good": what the last save wrote.
    std::filesystem::path lastGoodFile() const;
    size_t size() const { return values_.size(); }

private:
    void load();
    void recover(const std::string& why, preference_file::Values salvaged);
    std::optional<preference_file::Values> readLastGood() const;
    std::filesystem::path keepAside() const;
    void keepNewerFormat(const std::string& text, const preference_file::Reading& reading) const;

    std::filesystem::path file_;
    preference_file::Values values_;
    bool lastGoodFailed_ = false;  // logged once
};

}  // namespace engine
