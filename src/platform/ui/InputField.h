#pragma once
// A one-line text box. A click gives it the keyboard focus; typed text goes in
// at the caret, up to `characterLimit` characters (0: no limit); Backspace,
// Delete, Left, Right, Home and End edit and move the caret; Enter or Escape,
// or a press elsewhere, ends the edit. While focused it takes every key, so
// typing never steers the game. The text is shown by `textComponent` with
// markup off (what a player types is shown as typed) and `placeholder` is
// shown while the text is empty.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/ui/KeyboardTarget.h"
#include "platform/ui/ListenerList.h"
#include "platform/ui/PointerTarget.h"

namespace engine {

class InputField : public ComponentOf<InputField>, public PointerTarget, public KeyboardTarget {
public:
    std::string_view typeName() const override { return "InputField"; }
    unsigned pointerEvents() const override { return kClick; }
    bool acceptsPointer() const override { return interactable; }
    void onPointerClick(const PointerEvent&) override { activate(); }
    void onTextInput(std::string_view utf8) override;
    bool onKey(Key key) override;
    void onFocusLost() override;
    void onEnable() override { refresh(); }
    void onDisable() override;

    const std::string& text() const { return text_; }
    // Control characters are dropped and the limit applies; the caret goes to the end.
    void setText(std::string_view text);
    void activate();
    bool isFocused() const { return focused_; }
    size_t caretPosition() const { return caret_; }  // in characters
    std::string_view textBeforeCaret() const;
    // Blinks while focused (on for the first half of each `caretBlinkRate` period after an edit).
    bool caretVisible() const;

    Handle textComponent;
    Handle placeholder;
    size_t characterLimit = 0;
    bool interactable = true;
    float caretBlinkRate = 1.0f;  // seconds per on-off cycle
    ListenerList<const std::string&> onValueChanged;
    ListenerList<const std::string&> onEndEdit;

private:
    void insert(std::string_view utf8);
    void erase(size_t from, size_t to);  // characters
    void changed();
    void refresh();

    std::string text_;
    size_t caret_ = 0;
    size_t length_ = 0;  // characters
    bool focused_ = false;
    double blinkStart_ = 0;
};

}  // namespace engine
