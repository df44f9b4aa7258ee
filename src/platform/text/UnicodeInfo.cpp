#include "platform/text/UnicodeInfo.h"

#include <hb.h>

#include <string_view>

namespace engine {
namespace {
hb_unicode_funcs_t* funcs() {
    static hb_unicode_funcs_t* f = hb_unicode_funcs_get_default();
    return f;
}
}  // namespace

uint32_t scriptOf(char32_t c) { return static_cast<uint32_t>(hb_unicode_script(funcs(), c)); }

bool isCombining(char32_t c) {
    if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F)) return true;
    switch (hb_unicode_general_category(funcs(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
        default: return false;
    }
}

// A no-break space is deliberately not a space here: it must not end a line.
bool isSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

bool breaksAnywhere(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) ||   // CJK punctuation, kana
           (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
           (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK unified ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);   // CJK extensions B and later
}

}  // namespace engine

namespace engine {
namespace {
bool oneOf(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }
}  // namespace

bool prohibitsBreakBefore(char32_t c) {
    return oneOf(c, U".,:;!?)]}»”’%"
                    U"、。，．・：；！？‼⁇）］｝」』】〕〉》〗〙〛"
                    U"ー々〻ゝゞヽヾぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ");
}

bool prohibitsBreakAfter(char32_t c) { return oneOf(c, U"([{«“‘（［｛「『【〔〈《〖〘〚"); }
}  // namespace engine
