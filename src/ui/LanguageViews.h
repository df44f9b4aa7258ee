#pragma once
// The views on screen that re-label themselves when the player picks another
// language. A view joins while it is shown and leaves when it is hidden; a view
// that is not shown reads the tables again when it opens. Views read the
// language from Modules::indexLanguage.
#include <cstddef>
#include <vector>

class LanguageListener {
public:
    virtual void ChangeAllLanguage() = 0;

protected:
    ~LanguageListener() = default;
};

class LanguageViews {
public:
    static void Add(LanguageListener& view);
    static void Remove(LanguageListener& view);
    // Re-labels every view that is shown. Views may join or leave meanwhile.
    static void ChangeAllLanguage();
    static size_t Count() { return views_.size(); }

private:
    static inline std::vector<LanguageListener*> views_;
};
