#pragma once
// A read-only settings file an operator or player edits: one flat JSON object
// of numbers and texts. A missing file is empty; a damaged one is logged and
// read as empty; nothing here throws.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class SettingsFile {
public:
    // Anything larger, or not a plain file, is not read (a link to a device would never end).
    static constexpr size_t kMaxFileBytes = 1 << 20;

    SettingsFile() = default;
    static SettingsFile load(const std::filesystem::path& file);
    static SettingsFile fromText(std::string_view text, std::string origin);

    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    // Nothing when absent or of the other kind.
    std::optional<std::string> getString(std::string_view key) const;
    std::optional<double> getNumber(std::string_view key) const;
    // Where the values came from, for log lines.
    const std::string& origin() const { return origin_; }

private:
    std::string origin_ = "(no settings file)";
    std::map<std::string, std::variant<double, std::string>, std::less<>> values_;
};

}  // namespace engine
