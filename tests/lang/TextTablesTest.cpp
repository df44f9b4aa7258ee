// Checks the shipped texts: every language complete, the markup intact in every
// translation, and every character drawable by the fonts of its language.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "lang/AllLanguages.h"
#include "lang/LanguageFonts.h"
#include "platform/data/KeyValueFile.h"

namespace {

// QUINDLE_SOURCE_DIR has to expand to a string literal, because it is joined to "/content" by
// literal concatenation before the path is built.
const std::filesystem::path kContent = QUINDLE_SOURCE_DIR "/content";

// The static local is loaded on the first call and lives until the program ends, so the tests
// share one load and may hold references and pointers to its tables.
const AllLanguages& Shipped() {
    static const AllLanguages languages = AllLanguages::Load(kContent / "lang", 300);
    return languages;
}

// Every table and nested row with a name to report.
std::vector<std::pair<std::string, const LangTable*>> AllTexts() {
    const AllLanguages& all = Shipped();
    std::vector<std::pair<std::string, const LangTable*>> texts;
    for (const std::string& name : all.TableNames()) texts.emplace_back(name, &all.Table(name));
    // A nested table gives one entry per row, named after its index: the first row of heroInfoHero
    // reports as "heroInfoHero.0", its seventh as "heroInfoHero.6".
    for (const std::string& name : all.NestedNames())
        for (int row = 0; row < all.RowCount(name); ++row)
            texts.emplace_back(name + "." + std::to_string(row), &all.Row(name, row));
    return texts;
}

// Collects the colour tags and line breaks in the order they stand, so two texts compare equal
// only with the same tags, the same attributes and the same number of lines.
// "<color=red>Go</color>\nNow" gives "<color=red>", "</color>" and "\n".
std::vector<std::string> Markup(const std::string& text) {
    static const std::regex tag("</?color[^>]*>|\n");
    std::vector<std::string> found;
    // A default-constructed iterator marks the end. The iterator refers to the regex instead of
    // copying it, so the regex must outlive the loop.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

// Decodes UTF-8, which must be well formed: the lead byte alone decides how many bytes follow. For
// "á", bytes C3 A1, extra is 1, C3 & 1F leaves 3, and (3 << 6) | 21 gives U+00E1.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        // Plain char may be signed, and a byte from 0x80 up would then be negative and pass for
        // ASCII.
        auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The shifted mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

TEST(TextTables, EveryTableHasElevenTextsInEveryFile) {
    const AllLanguages& all = Shipped();
    // The design's tables, those added since, the shop's free-coins row (its title and description), the ad
    // screen's nine texts, the offers' four, the friends tab's hint and the character page's try button.
    EXPECT_EQ(all.TableNames().size(), 163u);
    // The row counts are pinned by name, and the size check after the loop catches a nested table
    // that is missing from this list.
    std::map<std::string, int> rows = {{"heroInfoHero", 7}, {"heroInfoHoverboard", 10}, {"shopPackage", 3},
                                       {"otherNameItemBonus", 5}, {"otherInfoItemBonus", 5}};
    for (const auto& [name, count] : rows) EXPECT_EQ(all.RowCount(name), count) << name;
    EXPECT_EQ(all.NestedNames().size(), rows.size());

    // The keys of EN.txt are the reference. Comparing whole sets reports both a key that a
    // translation lacks and one that only the translation has.
    std::set<std::string> english;
    for (const auto& line : engine::KeyValueFile::load(kContent / "lang/EN.txt").lines) english.insert(line.key);
    for (std::string_view code : AllLanguages::listLangShort) {
        engine::KeyValueFile file = engine::KeyValueFile::load(kContent / "lang" / (std::string(code) + ".txt"));
        ASSERT_TRUE(file.ok()) << (file.errors.empty() ? "" : file.errors.front());
        std::set<std::string> keys;
        for (const auto& line : file.lines) {
            // A set would swallow a repeated key silently, so the result of the insert is what
            // reveals it.
            EXPECT_TRUE(keys.insert(line.key).second) << code << ": " << line.key << " twice";
            EXPECT_FALSE(line.value.empty()) << code << ": " << line.key << " is empty";
        }
        EXPECT_EQ(keys, english) << code << " does not have exactly the texts of EN.txt";
    }
    for (bool offered : all.listSupport) EXPECT_TRUE(offered);
}

TEST(TextTables, TranslationsKeepTheMarkupOfTheEnglishText) {
    for (const auto& [name, table] : AllTexts()) {
        // Entry 0 is the English text. The index into a table is also the index into
        // listLangShort, which names the language in a failure.
        const std::vector<std::string> english = Markup((*table)[0]);
        for (size_t lang = 0; lang < table->size(); ++lang) {
            EXPECT_EQ(Markup((*table)[lang]), english) << name << " in " << AllLanguages::listLangShort[lang];
            EXPECT_EQ((*table)[lang].find_first_of("{}"), std::string::npos)
                << name << " in " << AllLanguages::listLangShort[lang] << ": a placeholder that is not filled in";
        }
    }
    const AllLanguages& all = Shipped();
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        // The number is the one Shipped() passes to Load, so it has to have reached the text in
        // each language.
        EXPECT_NE(all.Text("menuNoteInvite", lang).find("300"), std::string::npos) << lang;
        EXPECT_EQ(all.Text("notifiTitle", lang), AllLanguages::gameName);
        for (const char* composed : {"menuInforDetail", "menuInforEnd"})
            EXPECT_NE(all.Text(composed, lang).find(AllLanguages::gameName), std::string::npos) << composed << lang;
        EXPECT_EQ(std::count(all.Text("playWinXTimes", lang).begin(), all.Text("playWinXTimes", lang).end(), '?'), 1)
            << "the win count replaces the one '?', language " << lang;
        // Hoverboard rows must keep their first line in English. Without a line break find gives
        // npos and substr takes the whole text, which must then equal the English one.
        for (int row = 0; row < all.RowCount("heroInfoHoverboard"); ++row) {
            const std::string& text = LangEntry(all.Row("heroInfoHoverboard", row), lang);
            const std::string& original = all.Row("heroInfoHoverboard", row)[0];
            EXPECT_EQ(text.substr(0, text.find('\n')), original.substr(0, original.find('\n')));
            // Only digits and full stops are compared, in order: "Speed x1.5 for 10 s." becomes
            // "1.510.", so a dropped sentence stop fails just as a changed number does.
            EXPECT_EQ(std::regex_replace(text, std::regex("[^0-9.]"), ""),
                      std::regex_replace(original, std::regex("[^0-9.]"), ""));
        }
    }
}

TEST(TextTables, EnglishStaysWhereTheGameKeepsIt) {
    const AllLanguages& all = Shipped();
    const LangTable& tap = all.Table("menuTapToPlay");
    EXPECT_EQ(tap[1], "Побежали!");
    EXPECT_EQ(tap[10], "Táp để chơi");
    // These texts are the same in all languages, so each entry is held against entry 0.
    for (const char* name : {"menuMessageInvite", "menuTitleInvite", "shopButtonBuy", "notifiTitle"})
        for (const std::string& text : all.Table(name)) EXPECT_EQ(text, all.Table(name)[0]) << name;
    for (const char* name : {"menuInforDetail", "menuInforStart", "menuInforEnd", "heroHoverboard", "shopHoverboard",
                             "shopChestBox", "shopHeadStart", "shopScoreBooster", "shopJetpack", "shopSneaker",
                             "shopCoinMagnet", "shop2xMultiplier", "shopHoverbike"}) {
        const LangTable& table = all.Table(name);
        // Entries 1 to 9 repeat the English text and only entry 10 may differ. A new translation
        // of one of these names for another language fails here until the list is changed.
        for (int lang = 1; lang < 10; ++lang) EXPECT_EQ(LangEntry(table, lang), table[0]) << name << lang;
        EXPECT_NE(table[10], table[0]) << name << " is translated in Vietnamese";
    }
}

TEST(TextTables, FontsOfEachLanguageDrawAllItsCharacters) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    const AllLanguages& all = Shipped();
    const FontLists lists = LoadLanguageFonts(kContent / "fonts.json");
    // Fonts are cached by path and face, because the same file can serve several lists and
    // languages and is opened once for all of them.
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        std::set<char32_t> used;
        for (const auto& [name, table] : AllTexts())
            for (char32_t cp : CodePoints(LangEntry(*table, lang))) used.insert(cp);
        // The language's own name in listLanguage counts too, as it need not appear in any table.
        for (char32_t cp : CodePoints(all.listLanguage[static_cast<size_t>(lang)])) used.insert(cp);
        for (char list : {'A', 'B'}) {
            const std::string listName = FontListName(lang, list);
            auto fonts = lists.find(listName);
            ASSERT_NE(fonts, lists.end()) << listName;
            ASSERT_FALSE(fonts->second.empty()) << listName;
            for (char32_t cp : used) {
                // A line break is layout and needs no glyph.
                if (cp == '\n') continue;
                bool drawn = false;
                for (const FontFile& f : fonts->second) {
                    // The lookup creates a null entry the first time, and the reference lets the
                    // open below fill that same entry.
                    TTF_Font*& font = open[{f.path.string(), f.face}];
                    if (!font) font = TTF_OpenFontIndex(f.path.c_str(), 16, f.face);
                    ASSERT_NE(font, nullptr) << f.path << ": " << TTF_GetError();
                    // The fonts of a list back each other up: the first one with the glyph ends
                    // the search, and the character fails only when none has it.
                    if ((drawn = TTF_GlyphIsProvided32(font, cp) != 0)) break;
                }
                EXPECT_TRUE(drawn) << listName << " cannot draw U+" << std::hex << static_cast<uint32_t>(cp);
            }
        }
    }
    // Fonts have to be closed while SDL_ttf is still initialised, hence before TTF_Quit.
    for (auto& [key, font] : open) TTF_CloseFont(font);
    TTF_Quit();
}
