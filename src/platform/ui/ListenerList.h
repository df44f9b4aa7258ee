#pragma once
// Code listeners of a widget event. Notifying works on a copy, so a listener
// may add or clear listeners while it runs. Listeners belong to the widget
// they were added to: a copy of the widget (an instantiated template) starts
// with none, since theirs would point at the original.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }
    void add(std::function<void(Args...)> fn) { fns_.push_back(std::move(fn)); }
    void clear() { fns_.clear(); }
    void notify(Args... args) const {
        if (fns_.empty()) return;
        auto copy = fns_;
        for (auto& fn : copy) fn(args...);
    }

private:
    std::vector<std::function<void(Args...)>> fns_;
};

}  // namespace engine
