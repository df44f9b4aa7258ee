/*
 * Edits a line of UTF-8 text whose caret and length are counted in characters and turned into byte
 * offsets only when text_ is touched. Typed text passes through insert and deleting keys through
 * erase; both lead to changed, which restarts the blink, updates the label and placeholder, and
 * then notifies listeners.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/scene/World.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace engine {
namespace {
// U+2028 and U+2029 are line and paragraph separators, dropped with the controls so the text stays
// on one line.
bool isControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) || c == 0x2028 || c == 0x2029; }
}  // namespace

void InputField::activate() {
    if (!interactable || focused_) return;
    UiSystem* ui = world().system<UiSystem>();
    if (!ui) return;
    ui->focus(*this);
    focused_ = true;
    caret_ = length_;
    blinkStart_ = world().time().unscaledTime();
}

void InputField::onFocusLost() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit.notify(text_);
}

void InputField::onDisable() {
    if (!focused_) return;
    if (UiSystem* ui = world().system<UiSystem>(); ui && ui->hasFocus(*this)) ui->clearFocus();
    // Cleared here as well, for when there is no UiSystem or the focus is already elsewhere.
    focused_ = false;
}

void InputField::setText(std::string_view text) {
    std::string before = text_;
    text_.clear();
    length_ = caret_ = 0;
    insert(text);
    // Listeners hear only of a real change, though the caret moves to the end either way.
    if (text_ != before) changed();
}

void InputField::onTextInput(std::string_view utf8) {
    // Comparing lengths is enough, since insert only ever adds characters.
    size_t before = length_;
    insert(utf8);
    if (length_ != before) changed();
}

void InputField::insert(std::string_view utf8) {
    std::string accepted;
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t c = decodeUtf8(utf8, pos);
        if (isControl(c)) continue;
        // length_ grows with each accepted character: with a limit of 5 and 3 present, typing
        // "abcd" keeps "ab".
        if (characterLimit > 0 && length_ >= characterLimit) break;
        appendUtf8(c, accepted);
        ++length_;
    }
    text_.insert(byteOffsetOf(text_, caret_), accepted);
    caret_ += countCodePoints(accepted);
}

void InputField::erase(size_t from, size_t to) {
    if (from >= to) return;
    // Both offsets are taken before the text changes. They can differ by more than one byte for a
    // single character.
    size_t a = byteOffsetOf(text_, from), b = byteOffsetOf(text_, to);
    text_.erase(a, b - a);
    length_ -= to - from;
    // Backspace at caret 3 erases character 2 and leaves the caret at 2; Delete leaves it where it
    // was.
    caret_ = from;
    changed();
}

bool InputField::onKey(Key key) {
    switch (key) {
        case Key::Backspace:
            if (caret_ > 0) erase(caret_ - 1, caret_);
            break;
        case Key::Delete:
            if (caret_ < length_) erase(caret_, caret_ + 1);
            break;
        case Key::Left: caret_ = caret_ > 0 ? caret_ - 1 : 0; break;
        case Key::Right: caret_ = std::min(caret_ + 1, length_); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = length_; break;
        case Key::Enter:
        case Key::Escape:
            if (UiSystem* ui = world().system<UiSystem>()) ui->clearFocus();
            return true;
        default: return true;  // letters arrive as text; the key itself goes nowhere
    }
    // Restarting the blink shows the caret right after a key, even one that changed nothing.
    blinkStart_ = world().time().unscaledTime();
    return true;
}

void InputField::changed() {
    // Text may be set before the field is attached, when there is no world clock to read.
    blinkStart_ = attached() ? world().time().unscaledTime() : 0;
    refresh();
    onValueChanged.notify(text_);
}

void InputField::refresh() {
    if (!attached()) return;
    if (SceneObject* t = world().resolve(textComponent))
        if (Text* label = t->getComponent<Text>()) {
            label->richText = false;
            label->setText(text_);
        }
    if (SceneObject* p = world().resolve(placeholder)) p->setActive(text_.empty());
}

// The view points into text_, so it must not be kept across an edit.
std::string_view InputField::textBeforeCaret() const {
    return std::string_view(text_).substr(0, byteOffsetOf(text_, caret_));
}

bool InputField::caretVisible() const {
    // A rate of 0 or less gives a steady caret. At a rate of 1 it shows 0.3 s after an edit and is
    // hidden at 0.7 s.
    if (!focused_ || caretBlinkRate <= 0) return focused_;
    double phase = std::fmod(world().time().unscaledTime() - blinkStart_, caretBlinkRate);
    return phase < caretBlinkRate * 0.5;
}

}  // namespace engine
