#pragma once
// Named fields of plain variables, readable as JSON and writable from JSON or
// from a line of text, so that automation, data files and dumps can address a
// record's fields by name without a hand-written switch. The table holds
// pointers to the variables: they must outlive it (statics, long-lived objects).
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/math/Vec.h"

namespace engine {

// Keeps keys in the order written, so dumps read in a stable, meaningful order.
using Json = nlohmann::ordered_json;

// How one C++ type reads and writes as JSON and as text. Reading returns false
// on a value of the wrong shape and leaves the variable unchanged.
template <class T>
struct FieldCodec;

bool parseTextInt(std::string_view text, int& out);
bool parseTextFloat(std::string_view text, float& out);
bool parseTextBool(std::string_view text, bool& out);

template <>
struct FieldCodec<int> {
    static Json toJson(int v) { return v; }
    static bool fromJson(const Json& j, int& v);
    static bool fromText(std::string_view t, int& v) { return parseTextInt(t, v); }
};
template <>
struct FieldCodec<float> {
    static Json toJson(float v);
    static bool fromJson(const Json& j, float& v);
    static bool fromText(std::string_view t, float& v) { return parseTextFloat(t, v); }
};
template <>
struct FieldCodec<bool> {
    static Json toJson(bool v) { return v; }
    static bool fromJson(const Json& j, bool& v);
    static bool fromText(std::string_view t, bool& v) { return parseTextBool(t, v); }
};
template <>
struct FieldCodec<std::string> {
    static Json toJson(const std::string& v) { return v; }
    static bool fromJson(const Json& j, std::string& v);
    // The text as it stands; a JSON string literal ("two words") is unquoted.
    static bool fromText(std::string_view t, std::string& v);
};
template <>
struct FieldCodec<Vec2> {
    static Json toJson(Vec2 v);
    static bool fromJson(const Json& j, Vec2& v);
    static bool fromText(std::string_view t, Vec2& v);  // [x, y] or "x y"
};
template <>
struct FieldCodec<Color> {
    static Json toJson(Color v);
    static bool fromJson(const Json& j, Color& v);
    static bool fromText(std::string_view t, Color& v);  // [r, g, b, a]
};
template <>
struct FieldCodec<std::vector<std::string>> {
    static Json toJson(const std::vector<std::string>& v) { return v; }
    static bool fromJson(const Json& j, std::vector<std::string>& v);
    static bool fromText(std::string_view t, std::vector<std::string>& v);  // JSON array or a;b;c
};
template <>
struct FieldCodec<std::vector<float>> {
    static Json toJson(const std::vector<float>& v);
    static bool fromJson(const Json& j, std::vector<float>& v);
    static bool fromText(std::string_view t, std::vector<float>& v);  // JSON array
};
// Enums read and write their value names; a number is accepted when it names a value.
template <NamedEnum E>
struct FieldCodec<E> {
    static Json toJson(E v) { return std::string(enumName(v)); }
    static bool fromJson(const Json& j, E& v) {
        if (j.is_string()) return fromText(j.get<std::string>(), v);
        if (j.is_number_integer()) return fromIndex(j.get<long long>(), v);
        return false;
    }
    static bool fromText(std::string_view t, E& v) {
        if (auto e = enumFromName<E>(t)) {
            v = *e;
            return true;
        }
        int i = 0;
        return parseTextInt(t, i) && fromIndex(i, v);
    }

private:
    static bool fromIndex(long long i, E& v) {
        if (i < 0 || i >= static_cast<long long>(EnumNames<E>::names.size())) return false;
        v = static_cast<E>(i);
        return true;
    }
};

class FieldTable {
public:
    struct Field {
        std::string name;
        std::function<Json()> get;
        std::function<bool(const Json&)> setJson;
        std::function<bool(std::string_view)> setText;
    };

    template <class T>
    void add(std::string name, T* variable) {
        fields_.push_back({std::move(name), [variable] { return FieldCodec<T>::toJson(*variable); },
                           [variable](const Json& j) { return FieldCodec<T>::fromJson(j, *variable); },
                           [variable](std::string_view t) { return FieldCodec<T>::fromText(t, *variable); }});
    }

    const Field* find(std::string_view name) const;
    const std::vector<Field>& fields() const { return fields_; }

    // Every field into `out` by name, in the order added.
    void writeAll(Json& out) const;
    // Every field of `in` that this table knows; returns the names that failed.
    std::vector<std::string> readAll(const Json& in) const;

private:
    std::vector<Field> fields_;
};

}  // namespace engine
