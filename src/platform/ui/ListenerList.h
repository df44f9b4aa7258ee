#pragma once
// Code listeners of a widget event. A listener may add or clear listeners
// while it runs: those changes take effect once the notification is over, so
// notifying never copies (a slider dragged every frame allocates nothing).
// Listeners belong to the widget they were added to: a copy of the widget (an
// instantiated template) starts with none, since theirs would point at the
// original.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList&) {}
    ListenerList& operator=(const ListenerList&) { return *this; }

    void add(std::function<void(Args...)> fn) { (depth_ > 0 ? added_ : fns_).push_back(std::move(fn)); }
    void clear() {
        if (depth_ > 0) {
            cleared_ = true;
            added_.clear();
        } else {
            fns_.clear();
        }
    }
    // A listener that changes the value again notifies everyone of the new value at once.
    void notify(Args... args) {
        ++depth_;
        for (size_t i = 0; i < fns_.size() && !cleared_; ++i) fns_[i](args...);
        if (--depth_ > 0) return;
        if (cleared_) fns_.clear();
        cleared_ = false;
        for (auto& fn : added_) fns_.push_back(std::move(fn));
        added_.clear();
    }

private:
    std::vector<std::function<void(Args...)>> fns_, added_;
    int depth_ = 0;
    bool cleared_ = false;
};

}  // namespace engine
