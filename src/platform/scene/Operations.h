#pragma once
// Named operations of a component type, so that buttons, animation events,
// messages and scheduled calls can reach it by name. Built once per type.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"

namespace engine {

class Component;

class OperationTable {
public:
    using Call = std::function<void(Component&, const Value&)>;
    struct Entry {
        std::string name;
        Call call;
        bool takesArgument = false;
    };
    const Entry* find(std::string_view name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }
    void add(Entry e) { entries_.push_back(std::move(e)); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// The typed front of an OperationTable, handed to `C::RegisterOperations`.
template <class C>
class Operations {
public:
    explicit Operations(OperationTable& table) : table_(table) {}

    void add(std::string_view name, void (C::*fn)()) {
        table_.add({std::string(name), [fn](Component& c, const Value&) { (static_cast<C&>(c).*fn)(); }, false});
    }
    void add(std::string_view name, void (C::*fn)(int)) {
        table_.add({std::string(name),
                    [fn](Component& c, const Value& v) { (static_cast<C&>(c).*fn)(valueAsInt(v).value_or(0)); }, true});
    }
    void add(std::string_view name, void (C::*fn)(float)) {
        table_.add({std::string(name),
                    [fn](Component& c, const Value& v) { (static_cast<C&>(c).*fn)(valueAsFloat(v).value_or(0.0f)); },
                    true});
    }
    void add(std::string_view name, void (C::*fn)(bool)) {
        table_.add({std::string(name),
                    [fn](Component& c, const Value& v) { (static_cast<C&>(c).*fn)(valueAsBool(v).value_or(false)); },
                    true});
    }
    void add(std::string_view name, void (C::*fn)(const std::string&)) {
        table_.add({std::string(name),
                    [fn](Component& c, const Value& v) { (static_cast<C&>(c).*fn)(valueAsText(v)); }, true});
    }
    // Operations with a result (e.g. bool HandleReborn()) are callable by name; the result is dropped.
    template <class R>
    void add(std::string_view name, R (C::*fn)()) {
        table_.add({std::string(name), [fn](Component& c, const Value&) { (void)(static_cast<C&>(c).*fn)(); }, false});
    }

private:
    OperationTable& table_;
};

}  // namespace engine
