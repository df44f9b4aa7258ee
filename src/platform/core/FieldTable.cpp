/*
 * Converts plain variables to and from JSON and text, with one overload of toJson, fromJson and
 * fromText per variable type. A table entry holds a variant of pointers, and std::visit picks the
 * overload from the alternative held. Text is read in the type's own short form or parsed as JSON,
 * whose readers then check the shape. A reader assigns its target after the whole input has
 * passed, so a refused value changes nothing.
 */
#include "platform/core/FieldTable.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "platform/core/Overload.h"

namespace engine {
namespace {
// The whole text must be the number: from_chars stops at the first foreign character, so "12px"
// leaves p short of end and is refused. It has put 12 into v by then, which is why out is assigned
// last.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    T v{};
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || p != end || text.empty()) return false;
    out = v;
    return true;
}

// With exceptions off, malformed text gives a discarded value, not a JSON null. It is no array,
// string or number, so the callers' type tests refuse it.
Json parseOrNull(std::string_view text) {
    return Json::parse(text.begin(), text.end(), nullptr, false);
}
}  // namespace

bool parseTextInt(std::string_view text, int& out) { return parseNumber(text, out); }

bool parseTextFloat(std::string_view text, float& out) {
    float v = 0;
    if (!parseNumber(text, v) || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool parseTextBool(std::string_view text, bool& out) {
    if (text == "true" || text == "1") return out = true, true;
    if (text == "false" || text == "0") return out = false, true;
    return false;
}

namespace {

bool fromJson(const Json& j, int& v) {
    // 2.0 is a floating-point value in JSON and is refused. The range is tested before narrowing,
    // so 3000000000 fails instead of wrapping.
    if (!j.is_number_integer()) return false;
    long long n = j.get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    v = static_cast<int>(n);
    return true;
}

// Floats are written with the digits a float needs (0.78, not 0.7799999713897705).
Json toJson(float v) {
    // JSON has no infinity or NaN; they become null, which the float reader refuses.
    if (!std::isfinite(v)) return nullptr;
    char buf[32];
    // to_chars gives the shortest digits that read back as the same float. 10.0f becomes "10" and
    // so a JSON integer, which is_number still accepts on the way back.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return Json::parse(std::string_view(buf, static_cast<size_t>(p - buf)));
}

bool fromJson(const Json& j, float& v) {
    if (!j.is_number()) return false;
    v = j.get<float>();
    return true;
}

bool fromJson(const Json& j, bool& v) {
    if (j.is_boolean()) return v = j.get<bool>(), true;
    if (j.is_number_integer()) return v = j.get<long long>() != 0, true;
    return false;
}

bool fromJson(const Json& j, std::string& v) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}

bool fromText(std::string_view t, std::string& v) {
    // The size test keeps a lone quote, both front and back, from counting as a literal. A quoted
    // text that does not parse is kept with its quotes.
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
        Json j = parseOrNull(t);
        if (j.is_string()) return v = j.get<std::string>(), true;
    }
    v = std::string(t);
    return true;
}

Json toJson(Vec2 v) {
    return Json::array({toJson(v.x), toJson(v.y)});
}

bool fromJson(const Json& j, Vec2& v) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return false;
    v = {j[0].get<float>(), j[1].get<float>()};
    return true;
}

bool fromText(std::string_view t, Vec2& v) {
    // "3 4" is not valid JSON, so it goes on to the split at the first space. r keeps v untouched
    // when x parses and y does not.
    if (fromJson(parseOrNull(t), v)) return true;
    size_t space = t.find(' ');
    Vec2 r;
    if (space == std::string_view::npos || !parseTextFloat(t.substr(0, space), r.x) ||
        !parseTextFloat(t.substr(space + 1), r.y))
        return false;
    v = r;
    return true;
}

Json toJson(Color v) {
    return Json::array({toJson(v.r), toJson(v.g),
                                  toJson(v.b), toJson(v.a)});
}

bool fromJson(const Json& j, Color& v) {
    if (!j.is_array() || j.size() != 4) return false;
    for (const auto& e : j)
        if (!e.is_number()) return false;
    v = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return true;
}

bool fromText(std::string_view t, Color& v) { return fromJson(parseOrNull(t), v); }

bool fromJson(const Json& j, std::vector<std::string>& v) {
    if (!j.is_array()) return false;
    std::vector<std::string> r;
    for (const auto& e : j) {
        if (!e.is_string()) return false;
        r.push_back(e.get<std::string>());
    }
    v = std::move(r);
    return true;
}

bool fromText(std::string_view t, std::vector<std::string>& v) {
    if (!t.empty() && t.front() == '[') return fromJson(parseOrNull(t), v);
    std::vector<std::string> r;
    size_t start = 0;
    // t never changes, so the condition only stops an empty text from yielding one empty entry;
    // the break ends the loop. "a;;b" gives three entries, the middle one empty.
    while (!t.empty()) {
        size_t end = t.find(';', start);
        r.emplace_back(t.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    v = std::move(r);
    return true;
}

Json toJson(const std::vector<float>& v) {
    Json a = Json::array();
    for (float f : v) a.push_back(toJson(f));
    return a;
}

bool fromJson(const Json& j, std::vector<float>& v) {
    if (!j.is_array()) return false;
    std::vector<float> r;
    for (const auto& e : j) {
        if (!e.is_number()) return false;
        r.push_back(e.get<float>());
    }
    v = std::move(r);
    return true;
}

bool fromText(std::string_view t, std::vector<float>& v) {
    return fromJson(parseOrNull(t), v);
}


// The generic lambdas below find these by ordinary lookup, since int and bool belong to no
// namespace. Overloads must therefore stand above them, and a new pointer type in FieldVariable
// needs all three functions.
Json toJson(int v) { return v; }
Json toJson(bool v) { return v; }
Json toJson(const std::string& v) { return v; }
Json toJson(const std::vector<std::string>& v) { return v; }
bool fromText(std::string_view t, int& v) { return parseTextInt(t, v); }
bool fromText(std::string_view t, float& v) { return parseTextFloat(t, v); }
bool fromText(std::string_view t, bool& v) { return parseTextBool(t, v); }

Json toJson(const EnumVariable& e) {
    int i = e.read(e.variable);
    // An index without a name is written as a bare number, which setIndex refuses on the way back.
    return i >= 0 && static_cast<size_t>(i) < e.names.size() ? Json(std::string(e.names[static_cast<size_t>(i)])) : Json(i);
}

bool setIndex(const EnumVariable& e, long long i) {
    if (i < 0 || i >= static_cast<long long>(e.names.size())) return false;
    e.write(e.variable, static_cast<int>(i));
    return true;
}

bool fromText(std::string_view t, const EnumVariable& e) {
    // Names are tried before positions, so a value whose name is made of digits is matched by
    // name.
    for (size_t i = 0; i < e.names.size(); ++i)
        if (e.names[i] == t) return setIndex(e, static_cast<long long>(i));
    int i = 0;
    return parseTextInt(t, i) && setIndex(e, i);
}

bool fromJson(const Json& j, const EnumVariable& e) {
    if (j.is_string()) return fromText(j.get<std::string>(), e);
    if (j.is_number_integer()) return setIndex(e, j.get<long long>());
    return false;
}

Json valueOf(const FieldVariable& variable) {
    return std::visit(Overload{[](const EnumVariable& e) { return toJson(e); }, [](auto* v) { return toJson(*v); }},
                      variable);
}

bool setFromJson(const FieldVariable& variable, const Json& j) {
    return std::visit(Overload{[&](const EnumVariable& e) { return fromJson(j, e); }, [&](auto* v) { return fromJson(j, *v); }},
                      variable);
}

}  // namespace

// Names are not checked for duplicates: the first match wins. The pointer leads into fields_, so a
// later add() may invalidate it.
const FieldTable::Field* FieldTable::find(std::string_view name) const {
    for (const Field& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

std::string FieldTable::Field::text() const { return valueOf(variable).dump(); }

bool FieldTable::Field::setText(std::string_view text) const {
    return std::visit(Overload{[&](const EnumVariable& e) { return fromText(text, e); }, [&](auto* v) { return fromText(text, *v); }},
                      variable);
}

void FieldTable::writeAll(Json& out) const {
    for (const Field& f : fields_) out[f.name] = valueOf(f.variable);
}

std::vector<std::string> FieldTable::readAll(const Json& in) const {
    std::vector<std::string> failed;
    if (!in.is_object()) return failed;
    // Walks the table, not the input: unknown members are ignored, absent ones leave their
    // variable alone, and a refused one does not stop the rest.
    for (const Field& f : fields_) {
        auto it = in.find(f.name);
        if (it != in.end() && !setFromJson(f.variable, *it)) failed.push_back(f.name);
    }
    return failed;
}

std::string FieldTable::saveAll() const {
    // Starting from an object makes an empty table save as {} and not as null.
    Json all = Json::object();
    writeAll(all);
    return all.dump();
}

std::vector<std::string> FieldTable::loadAll(std::string_view saved) const { return readAll(parseOrNull(saved)); }

}  // namespace engine
