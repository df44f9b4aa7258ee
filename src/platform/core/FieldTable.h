#pragma once
// Named fields of plain variables, readable as JSON and writable from JSON or
// from a line of text, so that automation, data files and dumps can address a
// record's fields by name without a hand-written switch. The table holds
// pointers to the variables: they must outlive it (statics, long-lived objects).
#include <nlohmann/json_fwd.hpp>

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/math/Vec.h"

namespace engine {

// Keeps keys in the order written, so dumps read in a stable, meaningful order.
using Json = nlohmann::ordered_json;

bool parseTextInt(std::string_view text, int& out);
bool parseTextFloat(std::string_view text, float& out);
bool parseTextBool(std::string_view text, bool& out);

// An enum variable seen through its value names; it reads and writes its
// value names, and a number is accepted when it names a value.
struct EnumVariable {
    void* variable;
    std::span<const std::string_view> names;
    int (*read)(const void* variable);
    void (*write)(void* variable, int value);
};

using FieldVariable = std::variant<int*, float*, bool*, std::string*, Vec2*, Color*, std::vector<std::string>*,
                                   std::vector<float>*, EnumVariable>;

class FieldTable {
public:
    struct Field {
        std::string name;
        FieldVariable variable;
        // The value as JSON text: 0.78, [10,12], "play".
        std::string text() const;
        // Numbers and true/false as usual, enums by value name (or number),
        // texts as they stand (a JSON string literal is unquoted), lists as a
        // JSON array or a;b;c, vectors as [x, y] or "x y", colours as
        // [r, g, b, a]. False on a value of the wrong shape, which leaves the
        // variable unchanged.
        bool setText(std::string_view text) const;
    };

    template <class T>
    void add(std::string name, T* variable) {
        fields_.push_back({std::move(name), variable});
    }
    template <NamedEnum E>
    void add(std::string name, E* variable) {
        fields_.push_back({std::move(name),
                           EnumVariable{variable, EnumNames<E>::names,
                                        [](const void* v) { return static_cast<int>(*static_cast<const E*>(v)); },
                                        [](void* v, int i) { *static_cast<E*>(v) = static_cast<E>(i); }}});
    }

    const Field* find(std::string_view name) const;
    const std::vector<Field>& fields() const { return fields_; }

    // Every field into `out` by name, in the order added.
    void writeAll(Json& out) const;
    // Every field of `in` that this table knows; returns the names that failed.
    std::vector<std::string> readAll(const Json& in) const;
    // The same through JSON text, for a copy of every value to go back to.
    std::string saveAll() const;
    std::vector<std::string> loadAll(std::string_view saved) const;

private:
    std::vector<Field> fields_;
};

}  // namespace engine
