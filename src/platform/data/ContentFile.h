#pragma once
// A parsed JSON content file and typed, located access to its values. Every
// fault (unreadable file, syntax, wrong type, unknown name) becomes a
// ContentError naming the file and the line.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content/JsonLines.h"
#include "content/TrackCatalogue.h"
#include "platform/math/Vec.h"

namespace content {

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

// One value of a content file with its JSON pointer.
class ContentNode {
public:
    ContentNode(const ContentFile& file, const nlohmann::json& value, std::string pointer)
        : file_(&file), value_(&value), pointer_(std::move(pointer)) {}

    const nlohmann::json& json() const { return *value_; }
    const std::string& pointer() const { return pointer_; }
    SourcePlace place() const;
    [[noreturn]] void fail(const std::string& message) const;

    bool has(std::string_view key) const;
    ContentNode child(std::string_view key) const;  // fails when missing
    ContentNode at(size_t index) const;
    size_t size() const { return value_->size(); }
    ContentNode expectObject() const;
    ContentNode expectArray() const;

    // Members by key; a missing member gives the fallback, a wrong type fails.
    float number(std::string_view key, float fallback) const;
    int integer(std::string_view key, int fallback, int min, int max) const;
    bool flag(std::string_view key, bool fallback) const;
    std::string text(std::string_view key, std::string fallback) const;
    std::string requiredText(std::string_view key) const;
    engine::Vec3 vec3(std::string_view key, engine::Vec3 fallback) const;
    Colour colour(std::string_view key, Colour fallback) const;

    // This value itself.
    float asNumber() const;
    std::string asText() const;
    Colour asColour() const;

private:
    const ContentFile* file_;
    const nlohmann::json* value_;
    std::string pointer_;
};

class ContentFile {
public:
    // Reads and parses; throws ContentError.
    explicit ContentFile(std::filesystem::path path);
    const std::string& name() const { return name_; }
    ContentNode root() const { return ContentNode(*this, json_, ""); }
    SourcePlace place(std::string_view pointer) const { return {name_, lines_->lineOf(pointer)}; }

private:
    std::string name_;
    std::string text_;
    std::unique_ptr<JsonLines> lines_;
    nlohmann::json json_;
};

}  // namespace content
