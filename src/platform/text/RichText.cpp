/*
 * Strips colour tags from a text and records which byte ranges of the remaining text have which
 * colour. Parser walks the source once, with a stack of open colours: tags change the stack, other
 * characters are copied out. A span is closed only when a character arrives in a new colour, or at
 * the end. Without markup the whole text becomes one span.
 */
#include "platform/text/RichText.h"

#include <cctype>

#include "platform/text/ColorNames.h"

namespace engine {
namespace {
// Both tags must be lower case here, because startsWithIgnoreCase folds only the text.
constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";
constexpr size_t kMaxValueLength = 32;
constexpr size_t kMaxDepth = 16;

bool startsWithIgnoreCase(std::string_view s, size_t pos, std::string_view prefix) {
    // pos must not exceed s.size(), or the unsigned subtraction wraps round.
    if (s.size() - pos < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[pos + i])) != prefix[i]) return false;
    return true;
}

class Parser {
public:
    // Level 0 holds the base colour and is not popped, so the stack has a colour at any time.
    Parser(RichText& out, Color base) : out_(out), spanColor_(base) { stack_[0] = base; }

    void run(std::string_view s) {
        size_t pos = 0;
        while (pos < s.size()) {
            // A recognised tag moves pos past itself. Otherwise pos is untouched and the '<' is
            // copied like other characters.
            if (s[pos] == '<' && (openTag(s, pos) || closeTag(s, pos))) continue;
            // Comparing colours here, not at the tag, means tags with no text between them leave
            // no span. "a<color=red>b</color>c" gives the ranges 0-1 base, 1-2 red and 2-3 base.
            if (stack_[depth_] != spanColor_) {
                closeSpan();
                spanColor_ = stack_[depth_];
            }
            out_.plain.push_back(s[pos++]);
        }
        closeSpan();
        if (depth_ + overflow_ > 0) out_.problems |= RichText::kUnclosedTag;
    }

private:
    // <color=VALUE>: an unknown VALUE still opens a level (keeping the colour),
    // so that its </color> closes that level and not an outer one.
    bool openTag(std::string_view s, size_t& pos) {
        if (!startsWithIgnoreCase(s, pos, kOpen)) return false;
        size_t valueStart = pos + kOpen.size();
        size_t end = s.find('>', valueStart);
        if (end == std::string_view::npos || end - valueStart > kMaxValueLength) return false;
        std::string_view value = s.substr(valueStart, end - valueStart);
        // A '<' or line break before the '>' means the tag was not finished, so it is shown as
        // written.
        if (value.find_first_of("<\n") != std::string_view::npos) return false;
        std::optional<Color> c = value.starts_with('#') ? hexColor(value) : namedColor(value);
        if (!c) out_.problems |= RichText::kUnknownColor;
        // With the base in slot 0, 15 nested tags fit into the 16 slots; text in deeper ones keeps
        // the colour of level 15.
        if (depth_ + 1 < kMaxDepth) {
            ++depth_;
            stack_[depth_] = c.value_or(stack_[depth_ - 1]);
        } else {
            ++overflow_;  // too deep: counted so that the closing tags still pair up
        }
        pos = end + 1;
        return true;
    }

    bool closeTag(std::string_view s, size_t& pos) {
        if (!startsWithIgnoreCase(s, pos, kClose)) return false;
        // The levels beyond the stack are the innermost, so they close first: after 17 opening
        // tags depth_ is 15 and overflow_ 2, and two closing tags pass before depth_ falls.
        if (overflow_ > 0)
            --overflow_;
        else if (depth_ > 0)
            --depth_;
        else
            out_.problems |= RichText::kStrayClose;
        pos += kClose.size();
        return true;
    }

    void closeSpan() {
        auto end = static_cast<uint32_t>(out_.plain.size());
        // Nothing was copied since the last span, as when the text starts with a tag; an empty
        // span is not recorded.
        if (end == spanStart_) return;
        if (!out_.spans.empty() && out_.spans.back().color == spanColor_)
            out_.spans.back().end = end;
        else
            out_.spans.push_back({spanStart_, end, spanColor_});
        spanStart_ = end;
    }

    RichText& out_;
    Color stack_[kMaxDepth];
    size_t depth_ = 0;
    size_t overflow_ = 0;
    uint32_t spanStart_ = 0;
    Color spanColor_;
};
}  // namespace

void parseRichText(std::string_view source, Color base, bool markup, RichText& out) {
    out.plain.clear();
    out.spans.clear();
    out.problems = 0;
    if (!markup) {
        out.plain.assign(source);
        if (!out.plain.empty()) out.spans.push_back({0, static_cast<uint32_t>(out.plain.size()), base});
        return;
    }
    Parser(out, base).run(source);
}

}  // namespace engine
