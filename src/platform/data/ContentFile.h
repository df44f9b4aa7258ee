#pragma once
// A parsed JSON data file and typed, located access to its values. Every
// fault (unreadable file, syntax, wrong type, value out of range) names the
// file and the line, "file:line: message", so that whoever edits the data
// finds the place at once. Strict reads throw ContentError; lenient readers of
// tuning values check the shape themselves and warn() with the same place.
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/math/Vec.h"

namespace engine {

struct SourcePlace {
    std::string file;
    int line = 0;
};

class ContentError : public std::runtime_error {
public:
    ContentError(SourcePlace place, const std::string& message);
    const SourcePlace& place() const { return place_; }
    const std::string& reason() const { return reason_; }

private:
    SourcePlace place_;
    std::string reason_;
};

class ContentFile;
class JsonLines;

// One value of a content file with its JSON pointer.
class ContentNode {
public:
    ContentNode(const ContentFile& file, const nlohmann::json& value, std::string pointer)
        : file_(&file), value_(&value), pointer_(std::move(pointer)) {}

    const std::string& pointer() const { return pointer_; }
    SourcePlace place() const;
    [[noreturn]] void fail(const std::string& message) const;
    // Logs "file:line: message" as a warning and carries on.
    void warn(const std::string& message) const;

    bool isObject() const;
    bool isArray() const;
    bool isNumber() const;
    bool isInteger() const;
    bool isText() const;
    bool isFlag() const;
    const char* typeName() const;
    // The value as JSON text, for messages.
    std::string dump() const;

    bool has(std::string_view key) const;
    ContentNode child(std::string_view key) const;  // fails when missing
    std::optional<ContentNode> find(std::string_view key) const;
    ContentNode at(size_t index) const;
    size_t size() const;
    // An object's member names, in sorted order.
    std::vector<std::string> keys() const;
    ContentNode expectObject() const;
    ContentNode expectArray() const;

    // Members by key; a missing member gives the fallback, a wrong type fails.
    float number(std::string_view key, float fallback) const;
    int integer(std::string_view key, int fallback, int min, int max) const;
    bool flag(std::string_view key, bool fallback) const;
    std::string text(std::string_view key, std::string fallback) const;
    std::string requiredText(std::string_view key) const;
    Vec3 vec3(std::string_view key, Vec3 fallback) const;
    Color colour(std::string_view key, Color fallback) const;

    // This value itself.
    float asNumber() const;
    int asInteger() const;  // a whole number that fits an int
    bool asFlag() const;
    std::string asText() const;
    Color asColour() const;  // "#rrggbb" or "#rrggbbaa"

private:
    const ContentFile* file_;
    const nlohmann::json* value_;
    std::string pointer_;
};

class ContentFile {
public:
    // Reads and parses; throws ContentError.
    explicit ContentFile(const std::filesystem::path& path);
    // Parses `text` as if it were the file `name` (tests, built-in defaults).
    ContentFile(std::string text, std::string name);
    ~ContentFile();
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    // Null when the file cannot be read or parsed, logged as "file:line: message; `consequence`".
    static std::unique_ptr<ContentFile> tryLoad(const std::filesystem::path& path, std::string_view consequence);

    const std::string& name() const { return name_; }
    ContentNode root() const;
    SourcePlace place(std::string_view pointer) const;

private:
    void parse();

    std::string name_;
    std::string text_;
    std::unique_ptr<JsonLines> lines_;
    std::unique_ptr<nlohmann::json> json_;
};

// Lenient reads for the numbers a designer tunes: a missing member gives the
// fallback; one that is no number (no whole number), or is below `min`, is
// logged at its place and gives the fallback too.
float readNumber(const ContentNode& object, std::string_view key, float fallback,
                 float min = std::numeric_limits<float>::lowest());
int readInteger(const ContentNode& object, std::string_view key, int fallback, int min);
// The same for texts and flags; a list member that is no list is logged and read as none.
std::string readText(const ContentNode& object, std::string_view key, std::string fallback);
bool readFlag(const ContentNode& object, std::string_view key, bool fallback);
std::optional<ContentNode> readList(const ContentNode& object, std::string_view key);

}  // namespace engine
