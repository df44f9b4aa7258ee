/*
 * Checks how a JSON file of font names becomes one list of font files for each language and style,
 * A or B. Names are looked up along the search paths, entries that cannot be used are dropped, and
 * a list left without a font gets the last resort. The Noto fonts must be installed in the system
 * folders.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "lang/LanguageFonts.h"
#include "support/TempDir.h"

using testing_support::TempDir;

namespace {
const std::filesystem::path kNoto = "/usr/share/fonts/truetype/noto";

FontLists LoadText(const TempDir& dir, const std::string& json) {
    std::ofstream(dir / "fonts.json") << json;
    return LoadLanguageFonts(dir / "fonts.json");
}
}  // namespace

TEST(LanguageFonts, ResolvesFilesFacesAndSkipsWhatIsMissing) {
    TempDir dir;
    FontLists lists = LoadText(dir, R"({"searchPaths": ["/nonexistent", "/usr/share/fonts/opentype/noto",
        "/usr/share/fonts/truetype/noto"], "lists": {
        "JP.A": ["NotoSansCJK-Bold.ttc#0", "Missing.ttf", "NotoSans-Bold.ttf", "NotoSans-Bold.ttf#x", 7,
                 "../noto/NotoSans-Bold.ttf"],
        "KR.B": ["NotoSansCJK-Regular.ttc#1"]}})");
    ASSERT_EQ(lists.size(), 22u) << "every language gets both lists";
    // Of six entries two survive: the missing file, the face "x", the number 7 and the name with a
    // path are dropped, the last although its file exists.
    ASSERT_EQ(lists["JP.A"].size(), 2u);
    EXPECT_EQ(lists["JP.A"][0], (FontFile{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0}));
    EXPECT_EQ(lists["JP.A"][1], (FontFile{kNoto / "NotoSans-Bold.ttf", 0}));
    EXPECT_EQ(lists["KR.B"].at(0).face, 1);
    EXPECT_EQ(lists["EN.A"], (std::vector<FontFile>{{kNoto / "NotoSans-Regular.ttf", 0}})) << "not given: last resort";
}

TEST(LanguageFonts, DamagedFileGivesTheLastResortFontEverywhere) {
    TempDir dir;
    // In turn: JSON cut short, a top level that is not an object, and members of the wrong type.
    for (const char* bad : {"{\"lists\": ", "[1, 2]", "{\"searchPaths\": 5, \"lists\": []}"}) {
        FontLists lists = LoadText(dir, bad);
        ASSERT_EQ(lists.size(), 22u) << bad;
        for (const auto& [name, fonts] : lists)
            EXPECT_EQ(fonts, (std::vector<FontFile>{{kNoto / "NotoSans-Regular.ttf", 0}})) << name;
    }
    EXPECT_EQ(FontListName(6, 'B'), "SA.B");
    // An index outside the languages falls back to English.
    EXPECT_EQ(FontListName(-2, 'A'), "EN.A");
}
