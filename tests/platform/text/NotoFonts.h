#pragma once
// Font lists over the Noto fonts of the Debian packages, as the game defines them.
#include "platform/text/FontLibrary.h"

inline void defineNotoLists(engine::FontLibrary& fonts) {
    fonts.addSearchDirectory("/usr/share/fonts/truetype/noto");
    fonts.addSearchDirectory("/usr/share/fonts/opentype/noto");
    fonts.defineFontList("A", {"NotoSans-Bold.ttf", "NotoSansArabic-Bold.ttf", "NotoSansCJK-Bold.ttc#0"});
    fonts.defineFontList("B", {"NotoSans-Regular.ttf", "NotoSansArabic-Regular.ttf", "NotoSansCJK-Regular.ttc#2"});
}
