#include "content/ContentFile.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace content {
namespace {

std::string keyPointer(const std::string& base, std::string_view key) {
    std::string p = base + "/";
    for (char c : key) p += c == '/' ? std::string("~1") : c == '~' ? std::string("~0") : std::string(1, c);
    return p;
}

const char* typeName(const nlohmann::json& v) { return v.type_name(); }

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

ContentError::ContentError(SourcePlace place, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", place.file, place.line, message)),
      place_(std::move(place)),
      reason_(message) {}

ContentFile::ContentFile(std::filesystem::path path) : name_(path.string()) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError({name_, 0}, "cannot be read; check that the file exists and is readable");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text_ = buffer.str();
    lines_ = std::make_unique<JsonLines>(text_);
    try {
        json_ = nlohmann::json::parse(text_);
    } catch (const nlohmann::json::parse_error& e) {
        // The parser counts bytes from 1 and points just past the offending character.
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        std::string what = e.what();
        size_t cut = what.find("syntax error");
        throw ContentError({name_, lines_->lineOfOffset(offset)},
                           cut == std::string::npos ? what : what.substr(cut));
    }
}

SourcePlace ContentNode::place() const { return file_->place(pointer_); }

void ContentNode::fail(const std::string& message) const { throw ContentError(place(), message); }

bool ContentNode::has(std::string_view key) const {
    return value_->is_object() && value_->contains(std::string(key));
}

ContentNode ContentNode::child(std::string_view key) const {
    if (!has(key)) fail(fmt::format("missing '{}'", key));
    return ContentNode(*file_, (*value_)[std::string(key)], keyPointer(pointer_, key));
}

ContentNode ContentNode::at(size_t index) const {
    return ContentNode(*file_, (*value_)[index], pointer_ + "/" + std::to_string(index));
}

ContentNode ContentNode::expectObject() const {
    if (!value_->is_object()) fail(fmt::format("expected an object, found {}", typeName(*value_)));
    return *this;
}

ContentNode ContentNode::expectArray() const {
    if (!value_->is_array()) fail(fmt::format("expected a list, found {}", typeName(*value_)));
    return *this;
}

float ContentNode::asNumber() const {
    if (!value_->is_number()) fail(fmt::format("expected a number, found {}", typeName(*value_)));
    return value_->get<float>();
}

std::string ContentNode::asText() const {
    if (!value_->is_string()) fail(fmt::format("expected a text, found {}", typeName(*value_)));
    return value_->get<std::string>();
}

Colour ContentNode::asColour() const {
    std::string t = asText();
    bool ok = (t.size() == 7 || t.size() == 9) && t[0] == '#';
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 1; ok && i + 1 < t.size(); i += 2) {
        int hi = hexDigit(t[i]), lo = hexDigit(t[i + 1]);
        ok = hi >= 0 && lo >= 0;
        if (ok) channel[(i - 1) / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    if (!ok) fail(fmt::format("colour '{}' is not of the form #rrggbb or #rrggbbaa", t));
    return {channel[0], channel[1], channel[2], channel[3]};
}

float ContentNode::number(std::string_view key, float fallback) const {
    return has(key) ? child(key).asNumber() : fallback;
}

int ContentNode::integer(std::string_view key, int fallback, int min, int max) const {
    if (!has(key)) return fallback;
    ContentNode v = child(key);
    if (!v.json().is_number_integer()) v.fail(fmt::format("'{}' must be a whole number", key));
    int n = v.json().get<int>();
    if (n < min || n > max) v.fail(fmt::format("'{}' is {}; it must lie in {}..{}", key, n, min, max));
    return n;
}

bool ContentNode::flag(std::string_view key, bool fallback) const {
    if (!has(key)) return fallback;
    ContentNode v = child(key);
    if (!v.json().is_boolean()) v.fail(fmt::format("'{}' must be true or false", key));
    return v.json().get<bool>();
}

std::string ContentNode::text(std::string_view key, std::string fallback) const {
    return has(key) ? child(key).asText() : fallback;
}

std::string ContentNode::requiredText(std::string_view key) const { return child(key).asText(); }

engine::Vec3 ContentNode::vec3(std::string_view key, engine::Vec3 fallback) const {
    if (!has(key)) return fallback;
    ContentNode v = child(key);
    if (!v.json().is_array() || v.size() != 3) v.fail(fmt::format("'{}' must be a list of three numbers", key));
    return {v.at(0).asNumber(), v.at(1).asNumber(), v.at(2).asNumber()};
}

Colour ContentNode::colour(std::string_view key, Colour fallback) const {
    return has(key) ? child(key).asColour() : fallback;
}

}  // namespace content
