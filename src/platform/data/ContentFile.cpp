/*
 * Loads a JSON text and hands out nodes, each a pointer to one value plus the JSON pointer that
 * leads to it. Nodes carry no line number; place() looks it up from the JSON pointer when a
 * message needs one. The node's own accessors throw through fail(), while the free read functions
 * test the type first, warn and return the fallback. Nodes refer to the file and its parsed tree,
 * so the ContentFile must outlive them.
 */
#include "platform/data/ContentFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/data/JsonLines.h"

namespace engine {
namespace {

// Escapes a key as JSON Pointer requires: "a/b" under "/x" becomes "/x/a~1b", and a tilde becomes
// "~0". Working character by character keeps the tilde of a fresh "~1" from being escaped again.
std::string keyPointer(const std::string& base, std::string_view key) {
    std::string p = base + "/";
    for (char c : key) p += c == '/' ? std::string("~1") : c == '~' ? std::string("~0") : std::string(1, c);
    return p;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The base class is initialised before the members, so place.file is still intact for the message
// when place is moved from afterwards.
ContentError::ContentError(SourcePlace place, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", place.file, place.line, message)),
      place_(std::move(place)),
      reason_(message) {}

ContentFile::ContentFile(const std::filesystem::path& path) : name_(path.string()) {
    // Binary mode keeps line endings untranslated, so the parser's byte offsets match the file's
    // bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError({name_, 0}, "cannot be read; check that the file exists and is readable");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text_ = buffer.str();
    parse();
}

ContentFile::ContentFile(std::string text, std::string name) : name_(std::move(name)), text_(std::move(text)) { parse(); }

// Defined here because the unique_ptr members need the complete JsonLines and json types to
// destroy them.
ContentFile::~ContentFile() = default;

void ContentFile::parse() {
    // Built before parsing, because the handler below needs it to turn an offset into a line.
    lines_ = std::make_unique<JsonLines>(text_);
    try {
        json_ = std::make_unique<nlohmann::json>(nlohmann::json::parse(text_));
    } catch (const nlohmann::json::parse_error& e) {
        // The parser counts bytes from 1 and points just past the offending character.
        size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        // The library's text opens with its own error code and position. Cutting at "syntax error"
        // drops these, as the place is given separately; without that phrase the text is kept
        // whole.
        std::string what = e.what();
        size_t cut = what.find("syntax error");
        throw ContentError({name_, lines_->lineOfOffset(offset)}, cut == std::string::npos ? what : what.substr(cut));
    }
}

// Only ContentError is turned into null; any other exception, such as a failed allocation, passes
// through.
std::unique_ptr<ContentFile> ContentFile::tryLoad(const std::filesystem::path& path, std::string_view consequence) {
    try {
        return std::make_unique<ContentFile>(path);
    } catch (const ContentError& e) {
        logError("{}; {}", e.what(), consequence);
        return nullptr;
    }
}

ContentNode ContentFile::root() const { return ContentNode(*this, *json_, ""); }

SourcePlace ContentFile::place(std::string_view pointer) const { return {name_, lines_->lineOf(pointer)}; }

SourcePlace ContentNode::place() const { return file_->place(pointer_); }

void ContentNode::fail(const std::string& message) const { throw ContentError(place(), message); }

void ContentNode::warn(const std::string& message) const {
    SourcePlace at = place();
    logWarn("{}:{}: {}", at.file, at.line, message);
}

bool ContentNode::isObject() const { return value_->is_object(); }
bool ContentNode::isArray() const { return value_->is_array(); }
bool ContentNode::isNumber() const { return value_->is_number(); }
bool ContentNode::isInteger() const { return value_->is_number_integer(); }
bool ContentNode::isText() const { return value_->is_string(); }
bool ContentNode::isFlag() const { return value_->is_boolean(); }
const char* ContentNode::typeName() const { return value_->type_name(); }
std::string ContentNode::dump() const { return value_->dump(); }

// False for anything but an object, so readers with a fallback return it there too. A member that
// is null counts as present and then fails the type check instead of giving the fallback.
bool ContentNode::has(std::string_view key) const {
    return value_->is_object() && value_->contains(std::string(key));
}

ContentNode ContentNode::child(std::string_view key) const {
    // Must come before the lookup: operator[] on a const object requires the key to exist. The
    // error names this node's line, since a missing member has none.
    if (!has(key)) fail(fmt::format("missing '{}'", key));
    return ContentNode(*file_, (*value_)[std::string(key)], keyPointer(pointer_, key));
}

std::optional<ContentNode> ContentNode::find(std::string_view key) const {
    if (!has(key)) return std::nullopt;
    return child(key);
}

ContentNode ContentNode::at(size_t index) const {
    // The array test is needed besides the bound, because an object has a size too.
    if (!isArray() || index >= size()) fail(fmt::format("has no element {}", index));
    return ContentNode(*file_, (*value_)[index], pointer_ + "/" + std::to_string(index));
}

// The library gives 1 for a text, number or flag and 0 for null, so test isArray() before using
// this as a length.
size_t ContentNode::size() const { return value_->size(); }

std::vector<std::string> ContentNode::keys() const {
    std::vector<std::string> names;
    if (value_->is_object())
        for (const auto& item : value_->items()) names.push_back(item.key());
    return names;
}

// Returns the node itself, so the check can be chained in front of further reads.
ContentNode ContentNode::expectObject() const {
    if (!isObject()) fail(fmt::format("expected an object, found {}", typeName()));
    return *this;
}

ContentNode ContentNode::expectArray() const {
    if (!isArray()) fail(fmt::format("expected a list, found {}", typeName()));
    return *this;
}

float ContentNode::asNumber() const {
    if (!isNumber()) fail(fmt::format("expected a number, found {}", typeName()));
    return value_->get<float>();
}

int ContentNode::asInteger() const {
    if (!isInteger()) fail(fmt::format("expected a whole number, found {}", dump()));
    // Read in 64 bits and compared before the cast, so a value beyond int fails instead of
    // wrapping.
    long long n = value_->get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        fail(fmt::format("{} is too large", n));
    return static_cast<int>(n);
}

bool ContentNode::asFlag() const {
    if (!isFlag()) fail(fmt::format("expected true or false, found {}", typeName()));
    return value_->get<bool>();
}

std::string ContentNode::asText() const {
    if (!isText()) fail(fmt::format("expected a text, found {}", typeName()));
    return value_->get<std::string>();
}

Color ContentNode::asColour() const {
    std::string t = asText();
    bool ok = (t.size() == 7 || t.size() == 9) && t[0] == '#';
    float channel[4] = {1, 1, 1, 1};
    // Each step reads one pair of digits: in "#ff8000", i = 1, 3, 5 fills channels 0, 1, 2 with
    // 255/255, 128/255 and 0, and alpha keeps its 1. The length test above holds i to 7 at most,
    // hence channel 3. A bad digit ends the loop.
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
    if (!v.isInteger()) v.fail(fmt::format("'{}' must be a whole number", key));
    long long n = v.value_->get<long long>();
    // Both limits are allowed values. The fallback returned above is not checked against them.
    if (n < min || n > max) v.fail(fmt::format("'{}' is {}; it must lie in {}..{}", key, n, min, max));
    return static_cast<int>(n);
}

bool ContentNode::flag(std::string_view key, bool fallback) const {
    if (!has(key)) return fallback;
    ContentNode v = child(key);
    if (!v.isFlag()) v.fail(fmt::format("'{}' must be true or false", key));
    return v.asFlag();
}

std::string ContentNode::text(std::string_view key, std::string fallback) const {
    return has(key) ? child(key).asText() : fallback;
}

std::string ContentNode::requiredText(std::string_view key) const { return child(key).asText(); }

Vec3 ContentNode::vec3(std::string_view key, Vec3 fallback) const {
    if (!has(key)) return fallback;
    ContentNode v = child(key);
    if (!v.isArray() || v.size() != 3) v.fail(fmt::format("'{}' must be a list of three numbers", key));
    // Each element checks its own type, so a wrong one is reported under its own pointer and not
    // the list's.
    return {v.at(0).asNumber(), v.at(1).asNumber(), v.at(2).asNumber()};
}

Color ContentNode::colour(std::string_view key, Color fallback) const {
    return has(key) ? child(key).asColour() : fallback;
}

float readNumber(const ContentNode& object, std::string_view key, float fallback, float min) {
    std::optional<ContentNode> v = object.find(key);
    if (!v) return fallback;
    // The type test must stand first: asNumber() throws on a wrong type, and this reader is meant
    // to warn. With min 0, a value of -2 is logged and the fallback returned, itself unchecked.
    if (!v->isNumber() || v->asNumber() < min) {
        std::string wanted = min == std::numeric_limits<float>::lowest() ? "a number" : fmt::format("a number of at least {}", min);
        v->warn(fmt::format("'{}' is {}, not {}; using {}", key, v->dump(), wanted, fallback));
        return fallback;
    }
    return v->asNumber();
}

int readInteger(const ContentNode& object, std::string_view key, int fallback, int min) {
    std::optional<ContentNode> v = object.find(key);
    if (!v) return fallback;
    // The upper limit of 2e9 lies far enough below the largest int, 2147483647, that rounding to
    // float cannot carry a value past it. asInteger() below therefore does not fail on a large
    // number.
    if (!v->isInteger() || v->asNumber() < static_cast<float>(min) || v->asNumber() > 2e9f) {
        v->warn(fmt::format("'{}' is {}, not a whole number of at least {}; using {}", key, v->dump(), min, fallback));
        return fallback;
    }
    return v->asInteger();
}

// A missing list gives nullopt silently, a wrong type gives it with a warning. The elements are
// not checked here.
std::optional<ContentNode> readList(const ContentNode& object, std::string_view key) {
    std::optional<ContentNode> list = object.find(key);
    if (list && !list->isArray()) {
        list->warn(fmt::format("'{}' is not a list; skipped", key));
        return std::nullopt;
    }
    return list;
}

std::string readText(const ContentNode& object, std::string_view key, std::string fallback) {
    std::optional<ContentNode> v = object.find(key);
    if (!v) return fallback;
    if (!v->isText()) {
        v->warn(fmt::format("'{}' is {}, not a text; using \"{}\"", key, v->dump(), fallback));
        return fallback;
    }
    return v->asText();
}

bool readFlag(const ContentNode& object, std::string_view key, bool fallback) {
    std::optional<ContentNode> v = object.find(key);
    if (!v) return fallback;
    // Only JSON true and false pass; 0 and 1 are numbers and give the fallback with a warning.
    if (!v->isFlag()) {
        v->warn(fmt::format("'{}' is {}, not true or false; using {}", key, v->dump(), fallback));
        return fallback;
    }
    return v->asFlag();
}

}  // namespace engine
