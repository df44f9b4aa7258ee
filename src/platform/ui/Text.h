#pragma once
// A line or block of text. `richText` turns on the <color=NAME>/<color=#RRGGBB>
// tags of the text tables; turn it off for untrusted text such as player names.
// A text fits its rectangle: one that would stick out at fontSize is drawn
// smaller, down to minFontSize, and wrapping breaks lines between words only.
// Drawing, shaping and measuring belong to the UI renderer.
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public ComponentOf<Text> {
public:
    std::string_view typeName() const override { return "Text"; }

    const std::string& text() const { return text_; }
    void setText(std::string t) {
        if (t == text_) return;
        text_ = std::move(t);
        ++revision_;
    }
    // Bumped whenever the text or its look changes, so renderers re-shape only then.
    uint64_t revision() const { return revision_; }
    void touch() { ++revision_; }

    std::string font;          // a font list name, e.g. "A" or "B" of the current language
    int fontSize = 24;
    int minFontSize = 10;      // the smallest size it shrinks to; fontSize or more: never shrinks
    Color color{1, 1, 1, 1};
    TextAlign alignment = TextAlign::MiddleCenter;
    bool richText = true;
    bool wrap = false;
    // What the text stands on (alpha 0: not known). Colour tags too close to
    // it are lightened or darkened until they read.
    Color backdrop{0, 0, 0, 0};
    bool raycastTarget = false;  // texts do not block clicks unless asked

private:
    std::string text_;
    uint64_t revision_ = 1;
};

}  // namespace engine
