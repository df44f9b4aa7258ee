#pragma once
// Key-value store of ints, floats and texts kept in one JSON file. Every save
// is atomic and durable. A damaged file is moved aside and the store starts
// empty; nothing here throws.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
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
    // Writes the file; false (logged) when it could not be written.
    bool save();

    const std::filesystem::path& file() const { return file_; }
    size_t size() const { return values_.size(); }

private:
    using Stored = std::variant<int, float, std::string>;
    void load();
    std::filesystem::path file_;
    std::map<std::string, Stored, std::less<>> values_;
};

}  // namespace engine
