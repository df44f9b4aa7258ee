#include "platform/storage/PreferenceFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine::preference_file {
namespace {
using Json = nlohmann::json;

// An entry's value when it fits its kind; numbers out of range are damage, not
// something to wrap or round into a value.
std::optional<Value> decodeEntry(const Json& entry) {
    if (!entry.is_object() || entry.size() != 1) return std::nullopt;
    const std::string& kind = entry.begin().key();
    const Json& v = entry.begin().value();
    if (kind == "i" && v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    } else if (kind == "i" && v.is_number_integer()) {
        int64_t i = v.get<int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
    } else if (kind == "f" && v.is_number()) {
        double d = v.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    } else if (kind == "s" && v.is_string()) {
        return v.get<std::string>();
    }
    return std::nullopt;
}

size_t skipSpace(std::string_view t, size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t')) ++i;
    return i;
}

// Just past the closing quote of the JSON string opening at `i`, or npos.
size_t stringEnd(std::string_view t, size_t i) {
    for (++i; i < t.size(); ++i) {
        if (t[i] == '\\') ++i;
        else if (t[i] == '"') return i + 1;
        else if (t[i] == '\n') return std::string_view::npos;  // JSON strings never hold one
    }
    return std::string_view::npos;
}

size_t numberEnd(std::string_view t, size_t i) {
    while (i < t.size() && std::string_view("+-.0123456789eE").find(t[i]) != std::string_view::npos) ++i;
    return i;
}

// `"key": {"k": value}` at `at`: the entry and where it ends, when it reads whole.
struct Entry {
    std::string key;
    Value value;
    size_t end;
};
std::optional<Entry> entryAt(std::string_view t, size_t at) {
    auto expect = [&](size_t i, char c) { return i < t.size() && t[i] == c; };
    size_t keyEnd = stringEnd(t, at);
    if (keyEnd == std::string_view::npos) return std::nullopt;
    size_t open = skipSpace(t, skipSpace(t, keyEnd) + 1);
    if (!expect(skipSpace(t, keyEnd), ':') || !expect(open, '{')) return std::nullopt;
    size_t kind = skipSpace(t, open + 1);
    if (!expect(kind, '"')) return std::nullopt;
    size_t kindEnd = stringEnd(t, kind);
    if (kindEnd == std::string_view::npos || !expect(skipSpace(t, kindEnd), ':')) return std::nullopt;
    size_t value = skipSpace(t, skipSpace(t, kindEnd) + 1);
    size_t valueEnd = expect(value, '"') ? stringEnd(t, value) : numberEnd(t, value);
    if (valueEnd == std::string_view::npos || valueEnd == value) return std::nullopt;
    size_t close = skipSpace(t, valueEnd);
    if (!expect(close, '}')) return std::nullopt;
    // The pieces are found; the JSON parser checks them (escapes, UTF-8, number ranges).
    Json key = Json::parse(t.substr(at, keyEnd - at), nullptr, false);
    Json entry = Json::parse(t.substr(open, close + 1 - open), nullptr, false);
    if (!key.is_string() || entry.is_discarded()) return std::nullopt;
    std::optional<Value> v = decodeEntry(entry);
    if (!v) return std::nullopt;
    return Entry{key.get<std::string>(), std::move(*v), close + 1};
}

// Every entry of a text that is no longer JSON, wherever it still reads on its
// own: a cut, a bad byte or a bad number costs only the entries it touches.
Values salvage(std::string_view t) {
    Values values;
    size_t i = t.find('"');
    while (i != std::string_view::npos) {
        std::optional<Entry> e = entryAt(t, i);
        if (e) values.insert_or_assign(std::move(e->key), std::move(e->value));
        i = t.find('"', e ? e->end : i + 1);
    }
    return values;
}

// The parser quotes what it read last, which may be the bad bytes themselves.
std::string printable(std::string_view message) {
    std::string out(message);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
    return out;
}

void readEntries(const Json& values, Reading& r) {
    for (const auto& [key, entry] : values.items()) {
        if (std::optional<Value> v = decodeEntry(entry)) {
            r.values.insert_or_assign(key, std::move(*v));
        } else if (r.format > kFormat) {
            ++r.unknown;
        } else if (r.damage.empty()) {
            r.damage = "entry '" + key + "' holds no usable value";
        }
    }
}
}  // namespace

Reading read(std::string_view text) {
    Reading r;
    Json j;
    try {
        j = Json::parse(text);
    } catch (const std::exception& e) {
        r.damage = "damaged (" + printable(e.what()) + ")";
        r.values = salvage(text);
        return r;
    }
    if (!j.is_object() || !j.contains("values") || !j["values"].is_object()) {
        r.damage = "not a preference file";
        return r;
    }
    if (j.contains("format") && j["format"].is_number_integer())
        r.format = static_cast<int>(std::clamp<int64_t>(j["format"].get<int64_t>(), 0, std::numeric_limits<int>::max()));
    if (r.format < 1) r.damage = "no format number";
    readEntries(j["values"], r);
    return r;
}

std::string write(const Values& values) {
    Json entries = Json::object();
    for (const auto& [key, v] : values) {
        if (auto* i = std::get_if<int>(&v)) entries[key] = {{"i", *i}};
        else if (auto* f = std::get_if<float>(&v)) entries[key] = {{"f", *f}};
        else entries[key] = {{"s", std::get<std::string>(v)}};
    }
    Json doc = {{"format", kFormat}, {"values", entries}};
    // Invalid UTF-8 in a text (typed names) must not stop the save: replace it.
    return doc.dump(1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine::preference_file
