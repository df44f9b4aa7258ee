#include "ui/LanguageViews.h"

#include <algorithm>

void LanguageViews::Add(LanguageListener& view) {
    if (std::find(views_.begin(), views_.end(), &view) == views_.end()) views_.push_back(&view);
}

void LanguageViews::Remove(LanguageListener& view) { std::erase(views_, &view); }

void LanguageViews::ChangeAllLanguage() {
    // A view may close (and leave) while it re-labels; only the views still
    // registered are called.
    std::vector<LanguageListener*> shown = views_;
    for (LanguageListener* view : shown)
        if (std::find(views_.begin(), views_.end(), view) != views_.end()) view->ChangeAllLanguage();
}
