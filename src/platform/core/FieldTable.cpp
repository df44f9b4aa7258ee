/*
 * Converts values to and from JSON and plain text, with one codec per type, and reads or writes
 * whole JSON objects through a table of named fields. The readers share one contract: they return
 * false for input they cannot take and then leave the target as it was. Most text readers for
 * compound types parse the text as JSON and hand it to the JSON reader, so both routes apply the
 * same checks.
 */
#include "platform/core/FieldTable.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {
// The whole text must be the number: "12px", " 5", "+5" and an empty text all fail. The result is
// written only on success.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    T v{};
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return false;
    out = v;
    return true;
}

Json parseOrNull(std::string_view text) {
    // With exceptions off, bad text gives a discarded value that fails every type test, so callers
    // can pass it straight to a fromJson.
    return Json::parse(text.begin(), text.end(), nullptr, false);
}
}  // namespace

bool parseTextInt(std::string_view text, int& out) { return parseNumber(text, out); }

bool parseTextFloat(std::string_view text, float& out) {
    float v = 0;
    // from_chars also reads "inf" and "nan", which are refused here.
    if (!parseNumber(text, v) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseTextBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

bool FieldCodec<int>::fromJson(const Json& j, int& v) {
    // A JSON 3.0 is refused, as it is stored as a floating-point number. Reading into a wider type
    // lets 3000000000 fail the range test before it is narrowed.
    if (!j.is_number_integer()) return false;
    long long n = j.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    v = static_cast<int>(n);
    return true;
}

// Floats are written with the digits a float needs (0.78, not 0.7799999713897705).
Json FieldCodec<float>::toJson(float v) {
    // JSON has no NaN or infinity, so they become null, which fromJson then refuses.
    if (!std::isfinite(v)) return nullptr;
    char buf[32];
    // to_chars gives the shortest digits that read back as the same float. Parsing those digits
    // yields the double nearest 0.78, not the widened float. A whole value such as 3 comes out as
    // a JSON integer, which fromJson accepts as a number.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return Json::parse(std::string_view(buf, static_cast<size_t>(p - buf)));
}

bool FieldCodec<float>::fromJson(const Json& j, float& v) {
    if (!j.is_number()) return false;
    v = j.get<float>();
    return true;
}

bool FieldCodec<bool>::fromJson(const Json& j, bool& v) {
    if (j.is_boolean()) return v = j.get<bool>(), true;
    // Any non-zero integer is true here, while the text form takes only 0 and 1.
    if (j.is_number_integer()) return v = j.get<long long>() != 0, true;
    return false;
}

bool FieldCodec<std::string>::fromJson(const Json& j, std::string& v) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}

bool FieldCodec<std::string>::fromText(std::string_view t, std::string& v) {
    // Quoted text is decoded as a JSON string, escapes included. If it does not parse, as with "a"
    // and "b" on one line, it is kept as it stands, quotes and all, so this reader does not fail.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
        Json j = parseOrNull(t);
        if (j.is_string()) return v = j.get<std::string>(), true;
    }
    v = std::string(t);
    return true;
}

Json FieldCodec<Vec2>::toJson(Vec2 v) {
    return Json::array({FieldCodec<float>::toJson(v.x), FieldCodec<float>::toJson(v.y)});
}

bool FieldCodec<Vec2>::fromJson(const Json& j, Vec2& v) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    v = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

bool FieldCodec<Vec2>::fromText(std::string_view t, Vec2& v) {
    // Takes "[1, 2]" or "1 2". The split is at the first space and numbers may not start with one,
    // so two spaces between them fail.
    if (fromJson(parseOrNull(t), v)) return true;
    size_t space = t.find(' ');
    Vec2 r;
    if (space == std::string_view::npos || !parseTextFloat(t.substr(0, space), r.x) ||
        !parseTextFloat(t.substr(space + 1), r.y))
        return false;
    v = r;
    return true;
}

Json FieldCodec<Color>::toJson(Color v) {
    return Json::array({FieldCodec<float>::toJson(v.r), FieldCodec<float>::toJson(v.g),
                                  FieldCodec<float>::toJson(v.b), FieldCodec<float>::toJson(v.a)});
}

bool FieldCodec<Color>::fromJson(const Json& j, Color& v) {
    if (!j.is_array() || j.size() != 4) return false;
    // All four are checked before any is assigned, so a bad entry cannot leave a half-changed
    // colour.
    for (const auto& e : j)
        if (!e.is_number()) return false;
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return true;
}

bool FieldCodec<Color>::fromText(std::string_view t, Color& v) { return fromJson(parseOrNull(t), v); }

bool FieldCodec<std::vector<std::string>>::fromJson(const Json& j, std::vector<std::string>& v) {
    if (!j.is_array()) return false;
    // Collected aside, so one bad element leaves the old list whole.
    std::vector<std::string> r;
    for (const auto& e : j) {
        if (!e.is_string()) return false;
        r.push_back(e.get<std::string>());
    }
    v = std::move(r);
    return true;
}

bool FieldCodec<std::vector<std::string>>::fromText(std::string_view t, std::vector<std::string>& v) {
    // A leading '[' commits to JSON, with no fall back to the ';' form when it does not parse.
    if (!t.empty() && t.front() == '[') return fromJson(parseOrNull(t), v);
    std::vector<std::string> r;
    size_t start = 0;
    // The text does not change in the loop, so this test only makes an empty text an empty list;
    // other texts leave by the break. Empty items are kept: "a;;b" gives three and "a;" gives two.
    while (!t.empty()) {
        size_t end = t.find(';', start);
        r.emplace_back(t.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    v = std::move(r);
    return true;
}

Json FieldCodec<std::vector<float>>::toJson(const std::vector<float>& v) {
    Json a = Json::array();
    // A NaN or infinite element is written as null, which makes the whole list unreadable by
    // fromJson.
    for (float f : v) a.push_back(FieldCodec<float>::toJson(f));
    return a;
}

bool FieldCodec<std::vector<float>>::fromJson(const Json& j, std::vector<float>& v) {
    if (!j.is_array()) return false;
    std::vector<float> r;
    for (const auto& e : j) {
        if (!e.is_number()) return false;
        r.push_back(e.get<float>());
    }
    v = std::move(r);
    return true;
}

bool FieldCodec<std::vector<float>>::fromText(std::string_view t, std::vector<float>& v) {
    return fromJson(parseOrNull(t), v);
}

const FieldTable::Field* FieldTable::find(std::string_view name) const {
    for (const Field& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

void FieldTable::writeAll(Json& out) const {
    for (const Field& f : fields_) out[f.name] = f.get();
}

std::vector<std::string> FieldTable::readAll(const Json& in) const {
    std::vector<std::string> failed;
    // Input that is not an object changes no field and reports no failures.
    if (!in.is_object()) return failed;
    for (const Field& f : fields_) {
        auto it = in.find(f.name);
        // A missing key leaves its field as it is and is not a failure. A refused value is noted
        // by name and the remaining fields are still read; keys without a field are ignored.
        if (it != in.end() && !f.setJson(*it)) failed.push_back(f.name);
    }
    return failed;
}

}  // namespace engine
