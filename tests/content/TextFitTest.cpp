// Every text the menus, dialogs and the run HUD show, in all eleven languages,
// laid out by the real text rasterizer into the rectangle it is drawn in: it
// must fit there without shrinking out of reading, break its lines between
// words only (between characters in scripts written without spaces, by their
// rules), keep clear of the pictures beside it and show its coloured words
// readably on its backdrop.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "core/ModulesFixture.h"
#include "lang/AllLanguages.h"
#include "lang/LanguageFonts.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/FontTextRasterizer.h"
#include "platform/text/ReadableColor.h"
#include "platform/text/UnicodeInfo.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextPlacement.h"
#include "platform/ui/UiLayout.h"
#include "ui/LanguageText.h"

namespace {

// A text set at 40 px may come out at 24 px but no smaller.
constexpr float kLegible = 0.6f;   // the part of its size a text may shrink to
constexpr float kClearance = 3;    // canvas units kept free between letters and a picture beside them

// A text whose words the game's code puts in at run time, with every table it may show.
struct Filled {
    const char* path;  // names of objects each below the one before, '/' between them
    // The tables are alternatives for the same object, such as menuOn and menuOff on one button,
    // and each becomes a separate text to check.
    std::vector<const char*> tables;
    // FontListName joins this letter with the language to give the font list the text is drawn
    // with.
    char fontList = 'A';
    const char* before = "";  // what the code writes around the table's text
    const char* after = "";
    // With row 0 and "1500 " before it, otherNameItemBonus gives "1500 " followed by the first
    // reward's name in the language under test. At -1 the table is flat and is read by language
    // alone.
    int row = -1;  // a row of a nested table, or -1
};

// The list must be kept in step with the code that fills these objects: a path that no longer
// leads to a text fails in TextsIn, but a text missing from here goes unchecked if it has no
// LanguageText table either. A path may start anywhere in the tree, as "RowHoverboard/Title" does,
// because Find looks for its first name at any depth. The same path may appear several times when
// its tables need different surrounding words or rows.
const std::vector<Filled>& CodeFilledTexts() {
    static const std::vector<Filled> texts = {
        {"MesSetting/Box/TextTitle", {"menuSetting"}},
        {"MesSetting/Box/TextLanguage", {"menuLanguage"}},
        {"MesSetting/Box/TextBGMusic", {"menuBGMusic"}},
        {"MesSetting/Box/TextAGMusic", {"menuActionSound"}},
        {"MesSetting/Box/TextLevelEffect", {"menuLevelEffect"}},
        {"MesSetting/Box/TextSkyEffect", {"menuSkyEffect"}},
        {"MesSetting/Box/TextSensitivity", {"menuSensitivity"}},
        {"MesSetting/Box/TextCompetitor", {"menuCompititor"}},
        {"MesSetting/Box/TextCurvedWorld", {"menuCurvedWorld"}},
        {"MesSetting/Box/ButtonPrivacyPolicy/Label", {"menuPrivacyPolicy"}},
        {"MesSetting/Box/ButtonQuitGame/Label", {"menuQuitGame"}},
        {"MesSetting/Box/ButtonVolumeBG/Label", {"menuOn", "menuOff"}},
        {"MesSetting/Box/ButtonVolumeAT/Label", {"menuOn", "menuOff"}},
        {"MesSetting/Box/ValueSkyEffect", {"menuOn", "menuOff"}},
        {"MesSetting/Box/ButtonCurvedWorld/Label", {"menuOn", "menuOff"}},
        {"MesSetting/Box/ButtonReducedEffect/Label", {"menuLow", "menuMedium", "menuHigh"}},
        {"MesSetting/Box/ButtonCountryEnemy/Label", {"menuCountry", "menuFriend"}},
        {"MesPauseGame/Box/TextSetting", {"playSetting"}},
        {"MesPauseGame/Box/ButtonHome/Label", {"playGoHome"}},
        {"MesCountTime/TextStartIn", {"playStartIn"}},
        {"RateBox/Box/TextTitle", {"menuRate"}},
        {"RateBox/Box/TextNote", {"menuNoteRate"}, 'B'},
        {"RateBox/Box/ButtonRate/Label", {"menuButtonRate"}},
        {"ShareFBBox/Box/TextTitle", {"menuShare"}},
        {"ShareFBBox/Box/TextNote", {"menuNoteShare"}, 'B'},
        {"ShareFBBox/Box/ButtonShare/Label", {"menuButtonShare"}},
        {"ListLanguageBox/Box/TextTitle", {"menuLanguage"}},
        {"MesNotEnoughKey/Box/TextNeedKeys", {"playKeyNeed"}, 'A', "", " 128"},
        {"MissionsBox/Box/TextTitle", {"menuMissions"}},
        {"MissionsBox/Box/TextInfo", {"menuTitleMissions"}, 'B'},
        {"MissionsBox/Box/TextNoContent", {"menuNoMissions"}},
        {"MissionsBox/Box/TextNote", {"menuNoteMissions"}, 'B'},
        {"MissionsBox/Box/ButtonApplyCancel/Label", {"menuApply", "menuCancel"}},
        {"ChallengeBox/Box/TextTitle", {"menuChallenge"}},
        {"ChallengeBox/Box/TextInfo", {"menuTitleChallenge"}, 'B'},
        {"ChallengeBox/Box/TextNoContent", {"menuNoChallenge"}},
        {"ChallengeBox/Box/TextNote", {"menuNoteChallenge"}, 'B'},
        {"ChallengeBox/Box/ButtonApplyCancel/Label", {"menuApply", "menuCancel"}},
        {"PanelGameGuide/TextGuide",
         {"playSwipeLeft", "playSwipeRight", "playSwipeUp", "playSwipeDown", "playUseHoverboard", "playUseHoverbike"}},
        {"PanelHighScoreNow/TextHighScore", {"playHighScore"}},
        {"PanelTextEffectBonus/Texts/Text0", {"playBonus"}},
        {"PanelTextEffectBonus/Texts/Text1", {"playRoad"}},
        {"PanelTextEffectWinLose/Texts/Text0", {"playYouWin", "playYouLose"}},
        {"PanelTextEffectWinLose/Texts/Text2", {"playCoins"}, 'A', "+5000 "},
        {"ContainShopItem/ButtonTabItems/Label", {"shopBuyItem"}},
        {"ContainShopItem/ButtonTabUpgrades/Label", {"shopUpgrades"}},
        {"ContainShopItem/PanelBuyItem/TabOn/Label", {"shopBuyItem"}},
        {"ContainShopItem/PanelUpgrades/TabOn/Label", {"shopUpgrades"}},
        {"ContainShopItem/HeaderSingleUse/Text", {"shopSingleUse"}},
        {"ContainShopItem/HeaderBuyCoins/Text", {"shopBuyCoin"}},
        {"ContainShopItem/HeaderBuyKeys/Text", {"shopBuyKey"}},
        {"ContainShopItem/ButtonPlay/Label", {"menuPlay"}},
        {"ContainShopItem/RowFreeCoins/ButtonFreeCoin/Label", {"shopButtonBuy"}},
        {"RowHoverboard/Title", {"shopHoverboard"}},
        {"RowMysteryBox/Title", {"shopChestBox"}},
        {"RowHeadStart/Title", {"shopHeadStart"}},
        {"RowScoreBooster/Title", {"shopScoreBooster"}},
        {"RowHoverboard/Note", {"shopDetailHoverboard"}, 'B'},
        {"RowMysteryBox/Note", {"shopDetailChestbox"}, 'B'},
        {"RowHeadStart/Note", {"shopDetailHeadstart"}, 'B'},
        {"RowScoreBooster/Note", {"shopDetailScoreBooster"}, 'B'},
        {"RowHoverboard/Total", {"shopNotEnough", "shopMaxNumber"}, 'B'},
        {"RowHoverboard/Total", {"shopTotal"}, 'B', "", " 9999"},
        {"RowMysteryBox/Total", {"shopUseRight"}, 'B'},
        {"RowCoinPack/Total", {"shopTotal"}, 'B', "", " 4000000"},
        {"RowJetpack/Title", {"shopJetpack"}},
        {"RowSneaker/Title", {"shopSneaker"}},
        {"RowMagnet/Title", {"shopCoinMagnet"}},
        {"RowXpoint/Title", {"shop2xMultiplier"}},
        {"RowHoverbike/Title", {"shopHoverbike"}},
        {"RowSneaker/Note", {"shopDetailUpgrades"}, 'B', "", " SUPER SNEAKER"},
        {"RowJetpack/Error", {"shopNotEnough", "shopMaxLevel"}, 'B'},
        {"ContainOpenBox/TextStatus", {"otherTapOpen", "otherTapContinue"}},
        // A reward's title with the largest amount it is drawn with.
        {"ContainOpenBox/TextTitleItem", {"otherNameItemBonus"}, 'A', "1500 ", "", 0},
        {"ContainOpenBox/TextTitleItem", {"otherNameItemBonus"}, 'A', "3 ", "", 1},
        {"ContainOpenBox/TextTitleItem", {"otherNameItemBonus"}, 'A', "3x ", "", 2},
        {"ContainOpenBox/TextTitleItem", {"otherNameItemBonus"}, 'A', "2x ", "", 3},
        {"ContainOpenBox/TextTitleItem", {"otherNameItemBonus"}, 'A', "2x ", "", 4},
        {"ContainOpenBox/TextNoteItem", {"otherInfoItemBonus"}, 'B', "", "", 0},
        {"ContainOpenBox/TextNoteItem", {"otherInfoItemBonus"}, 'B', "", "", 1},
        {"ContainOpenBox/TextNoteItem", {"otherInfoItemBonus"}, 'B', "", "", 2},
        {"ContainOpenBox/TextNoteItem", {"otherInfoItemBonus"}, 'B', "", "", 3},
        {"ContainOpenBox/TextNoteItem", {"otherInfoItemBonus"}, 'B', "", "", 4},
        {"NetworkBox/Box/QuickMessageBox/TextContentMessage", {"netRoomExists", "netTryAgain", "netNoRoom", "netRaceStarted"}, 'B'},
        {"RoomBox/Box/NameCompetitor", {"roomCompetitor"}},
        {"ResultOnlineBox/ButtonOkay/Label", {"playBonusButton"}},
        {"AdScreen/AdCard/TextAdCaption", {"adsCloseIn", "adsRewardIn", "adsRewardEarned"}},
        {"AdScreen/AdCard/TextAdCaption", {"adsTestNote"}, 'B'},
        {"GetKeysBox/Box/TextTitle", {"menuGetKeys"}},
        {"GetKeysBox/Box/TextInfo", {"menuNoteKeys"}, 'B'},
        {"GetKeysBox/Box/TextStatus", {"menuPleaseWait", "menuClickView"}},
        {"GetSkisBox/Box/TextTitle", {"menuGetHoverboard"}},
        {"GetSkisBox/Box/TextInfo", {"menuNoteHoverboard"}, 'B'},
        {"MesNotEnoughKey/OfferList/ItemButton/Price", {"shopWatchVideo"}},
        {"ContainHeroConstruct/ButtonTabHero/Label", {"heroCharacters"}},
        {"ContainHeroConstruct/ButtonTabSkis/Label", {"heroHoverboard"}},
        {"ContainHeroConstruct/PanelBuyHero/TabOn/Label", {"heroCharacters"}},
        {"ContainHeroConstruct/PanelBuySkis/TabOn/Label", {"heroHoverboard"}},
        {"ContainHeroConstruct/ButtonCoinHero/Label", {"heroSelected", "heroUnlocked", "heroNotEnough"}},
        {"ContainHeroConstruct/ButtonCoinSkis/Label", {"heroSelected", "heroUnlocked", "heroNotEnough"}},
        {"ContainHeroConstruct/ButtonPlay/Label", {"menuPlay"}},
        {"ContainHeroConstruct/TextNoteHero", {"heroInfoHero"}, 'B', "", "", 0},
        {"ContainHeroConstruct/TextNoteHero", {"heroInfoHero"}, 'B', "", "", 1},
        {"ContainHeroConstruct/TextNoteHero", {"heroInfoHero"}, 'B', "", "", 2},
        {"ContainHeroConstruct/TextNoteHero", {"heroInfoHero"}, 'B', "", "", 3},
        {"ContainHeroConstruct/TextNoteHero", {"heroInfoHero"}, 'B', "", "", 4},
        {"ContainHeroConstruct/TextNoteHero", {"heroInfoHero"}, 'B', "", "", 5},
        {"ContainHeroConstruct/TextNoteHero", {"heroInfoHero"}, 'B', "", "", 6},
        {"ContainHeroConstruct/TextNoteSkis", {"heroInfoHoverboard"}, 'B', "", "", 0},
        {"ContainHeroConstruct/TextNoteSkis", {"heroInfoHoverboard"}, 'B', "", "", 1},
        {"ContainHeroConstruct/TextNoteSkis", {"heroInfoHoverboard"}, 'B', "", "", 2},
        {"ContainHeroConstruct/TextNoteSkis", {"heroInfoHoverboard"}, 'B', "", "", 3},
        {"ContainHeroConstruct/TextNoteSkis", {"heroInfoHoverboard"}, 'B', "", "", 4},
        {"ContainHeroConstruct/TextNoteSkis", {"heroInfoHoverboard"}, 'B', "", "", 5},
        {"ContainHeroConstruct/TextNoteSkis", {"heroInfoHoverboard"}, 'B', "", "", 6},
        {"ContainHeroConstruct/TextNoteSkis", {"heroInfoHoverboard"}, 'B', "", "", 7},
        {"ContainHeroConstruct/TextNoteSkis", {"heroInfoHoverboard"}, 'B', "", "", 8},
        {"ContainHeroConstruct/TextNoteSkis", {"heroInfoHoverboard"}, 'B', "", "", 9},
    };
    return texts;
}

// One text in one language, as the screen would show it.
struct Shown {
    // Borrowed from the world, which must outlive the list; the object's own words are left as
    // they are, and Check lays out the text below in their place.
    const engine::SceneObject* object = nullptr;
    std::string text;
    std::string fontList;
    std::string what;  // for messages: where and which table
};

// Recursion climbs to the root first, so the names come out from the top down, joined by '/'.
std::string PathOf(const engine::SceneObject& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name() : o.name();
}

// Scripts written without spaces between words: a line may break between any two of their characters.
bool WrittenWithoutSpaces(char32_t c) {
    // The script tags cover Han, Hiragana and Katakana. The two ranges add ideographic punctuation
    // and the full-width and half-width forms, many of which Unicode shares between scripts and so
    // does not tag as any of the three. Hangul is left out on purpose of the rule: Korean puts
    // spaces between words, so its lines must break there.
    uint32_t s = engine::scriptOf(c);
    return s == engine::scriptTag('H', 'a', 'n', 'i') || s == engine::scriptTag('H', 'i', 'r', 'a') ||
           s == engine::scriptTag('K', 'a', 'n', 'a') || (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Line-breaking rules of Japanese and Chinese, and of punctuation anywhere: these never start a line...
bool NeverStartsALine(char32_t c) {
    // Besides closing punctuation the list holds small kana, the long-vowel mark and the
    // repetition mark, which belong to the character before them. A plain search is enough for a
    // list this short.
    for (char32_t k : std::u32string_view(U"、。，．・：；？！）」』】〕〉》ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々.,:;!?)»"))
        if (c == k) return true;
    return false;
}
// ...and these never end one.
bool NeverEndsALine(char32_t c) {
    for (char32_t k : std::u32string_view(U"（「『【〔〈《(«"))
        if (c == k) return true;
    return false;
}

// Why the break before chars[k] is wrong, or empty when it is a proper one.
std::string BadBreak(const std::vector<char32_t>& chars, uint32_t k) {
    // k is the index of the first character of the new line, and p moves back over the spaces in
    // front of it. For "run fast" broken at k = 4, p becomes 3, so the letters compared are 'n'
    // and 'f', and p differing from k tells that a space stood between them.
    uint32_t p = k;  // past the last character before the break that is not a space
    while (p > 0 && engine::isSpace(chars[p - 1])) --p;
    // With nothing but spaces before the break, or with a line feed there, no two characters were
    // torn apart and no rule applies. This test must come first, since chars[p - 1] may not be
    // read when p is 0.
    if (p == 0 || chars[p - 1] == '\n') return {};
    char32_t before = chars[p - 1], after = chars[k];
    // The two punctuation rules are tried before the word rule and do not look at p == k, so a
    // space does not excuse them: "Go !" broken before the '!' is still reported.
    if (NeverStartsALine(after)) return "before a closing mark";
    if (NeverEndsALine(before)) return "after an opening mark";
    // Both sides must belong to scripts with spaces for this to be wrong. "runfast" broken at k =
    // 3 leaves p at 3 and is reported, while a break between a Latin letter and a Han character is
    // accepted.
    if (p == k && !WrittenWithoutSpaces(before) && !WrittenWithoutSpaces(after)) return "inside a word";
    return {};
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one spanning
// 0 to 10 and one starting at 10 give 10 < 10, which is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
// Edges count as inside here, so a rectangle contains another of exactly the same size and place.
bool Contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// Both scenes are built once per test, and each language is then tried on the same objects.
// TextsIn gathers what the screen would show in a language, RequestFor and InkOfLines turn one
// such text into line rectangles on the canvas, and Check judges them. The objects' own texts are
// not changed on the way, so the order of the languages does not matter.
class TextsFitTheirBoxes : public ModulesFixture {
protected:
    void SetUp() override {
        ModulesFixture::SetUp();
        // The fonts must be defined before any layout, because the requests name their fonts
        // through font lists.
        DefineLanguageFonts(fonts, QUINDLE_SOURCE_DIR "/content/fonts.json");
        content::BuildMainScene(world);
        // The loading scene goes into the same world as the main one, so Find and the walk in
        // TextsIn reach both.
        content::BuildLoadingScene(world, nullptr);
    }

    // The first object named like the path's first name, then each next name below the last.
    engine::SceneObject* Find(const std::string& path) const {
        // A name may lie at any depth below the one before it, so a path can leave out the objects
        // between. The first match for a name is kept without trying others: if the next name is
        // not below it, the result is null. Null also comes back when the first name is nowhere in
        // the world.
        size_t slash = path.find('/');
        const std::string first = path.substr(0, slash);
        engine::SceneObject* o = nullptr;
        // Roots are tried in order, each by its own name before its descendants, and the loop
        // stops at the first hit.
        for (size_t i = 0; i < world.rootCount() && !o; ++i)
            o = world.root(i)->name() == first ? world.root(i) : world.root(i)->findDescendant(first);
        while (o && slash != std::string::npos) {
            size_t next = path.find('/', slash + 1);
            // For "A/B/C" the first pass cuts out "B" between the two slashes. On the last name no
            // further slash is found, so npos as the length takes the rest, and slash becoming
            // npos ends the loop.
            o = o->findDescendant(path.substr(slash + 1, next == std::string::npos ? next : next - slash - 1));
            slash = next;
        }
        return o;
    }

    // Every text of both scenes with a table behind it, and the code-filled ones.
    std::vector<Shown> TextsIn(int lang) const {
        const AllLanguages& all = AllLanguages::Instance();
        std::vector<Shown> shown;
        std::vector<const engine::SceneObject*> open;
        for (size_t i = 0; i < world.rootCount(); ++i) open.push_back(world.root(i));
        // This is a depth-first walk with its own stack in place of recursion. It does not ask
        // whether an object is active, so dialogs that are hidden at the start are covered too.
        while (!open.empty()) {
            const engine::SceneObject* o = open.back();
            open.pop_back();
            for (size_t i = 0; i < o->childCount(); ++i) open.push_back(o->child(i));
            const auto* label = o->getComponent<LanguageText>();
            // An empty table name means the label has nothing to look up; such an object is
            // checked if CodeFilledTexts lists its path.
            if (!label || label->table.empty() || !o->getComponent<engine::Text>()) continue;
            // A negative row marks a flat table with one entry per language; otherwise the row
            // picks one list of entries out of a nested table. Either way lang is the index into
            // the result.
            const LangTable& entries = label->row < 0 ? all.Table(label->table) : all.Row(label->table, label->row);
            shown.push_back({o, entries[static_cast<size_t>(lang)], FontListName(lang, label->fontList), label->table});
        }
        for (const Filled& f : CodeFilledTexts()) {
            const engine::SceneObject* o = Find(f.path);
            // An expectation rather than an assertion lets the remaining paths still be gathered;
            // the test below then passes over the missing object so that it is not dereferenced.
            EXPECT_TRUE(o && o->getComponent<engine::Text>()) << "no text at " << f.path;
            if (!o || !o->getComponent<engine::Text>()) continue;
            for (const char* table : f.tables) {
                const std::string& words = f.row < 0 ? all.Text(table, lang) : LangEntry(all.Row(table, f.row), lang);
                // For TextNeedKeys this joins the translated words and " 128", giving the width
                // the text really needs on screen and not just that of the translation.
                shown.push_back({o, f.before + words + f.after, FontListName(lang, f.fontList), table});
            }
        }
        // The race's texts: the result, one table on each line; the quick messages of the rooms dialog;
        // the win ladder's title with its largest milestone.
        if (const engine::SceneObject* result = Find("PanelViewEnemy/TextMessage"))
            for (auto [top, down] : {std::pair{"playWinTop", "playWinDown"}, std::pair{"playLoseTop", "playLoseDown"}})
                shown.push_back({result, all.Text(top, lang) + "\n" + all.Text(down, lang), FontListName(lang, 'A'), top});
        else
            ADD_FAILURE() << "no race result text";
        if (const engine::SceneObject* title = Find("PanelTextEffectWinLose/Texts/Text1")) {
            std::string wins = all.Text("playWinXTimes", lang);
            // The first '?' stands for the number of wins and gives way to "30". A translation
            // without one is checked as it stands.
            if (size_t q = wins.find('?'); q != std::string::npos) wins.replace(q, 1, "30");
            shown.push_back({title, wins, FontListName(lang, 'A'), "playWinXTimes"});
        } else {
            ADD_FAILURE() << "no win title";
        }
        // The language list shows each language's name in its own font.
        if (const engine::SceneObject* name = Find("ListLanguageBox/Item/Name"))
            shown.push_back({name, all.listLanguage[static_cast<size_t>(lang)], FontListName(lang, 'A'), "listLanguage"});
        else
            ADD_FAILURE() << "no language list entry";
        return shown;
    }

    // What the renderer asks for, with the words of one language.
    static engine::TextRequest RequestFor(const engine::Text& t, const Shown& s, engine::Rect box) {
        // The component supplies the settings, such as its size, and the box the limits. The
        // layout is made at one pixel per canvas unit, which is what lets Check compare pixel
        // sizes with fontSize and line positions with canvas rectangles.
        engine::TextRequest r;
        engine::fillTextRequest(t, 1, {box.width, box.height}, r);
        // The words and the font list are set after the fill so that they replace whatever it took
        // from the component.
        r.text = s.text;
        r.fontList = s.fontList;
        return r;
    }

    // Where each line's letters land in the box, placed as the renderer places them (origin bottom left).
    static std::vector<engine::Rect> InkOfLines(const engine::TextLayout& l, engine::Rect box, engine::TextAlign a) {
        // Lines in the layout are measured downwards from the top of the text, while the canvas
        // counts upwards, so each y is turned over. With the corner at y 100, a height of 40, and
        // a line at 20 whose ink runs from 4 to 18, the bottom edge is 100 + 40 - 38 = 102 and the
        // height 14, putting the top at 116.
        const engine::Vec2 size{static_cast<float>(l.width), static_cast<float>(l.height)};
        const engine::Vec2 corner =
            engine::placeText(box, a, {size, static_cast<float>(l.inkTop), static_cast<float>(l.inkBottom)});
        std::vector<engine::Rect> rects;
        // A line without characters, as between two line feeds, has no ink and gets no rectangle,
        // so the result can be shorter than l.lines and must not be indexed alongside it.
        for (const engine::LayoutLine& line : l.lines)
            if (line.end > line.begin)
                rects.push_back({corner.x + static_cast<float>(line.x), corner.y + size.y - static_cast<float>(line.y + line.inkBottom),
                                 static_cast<float>(line.width), static_cast<float>(line.inkBottom - line.inkTop)});
        return rects;
    }

    // The pictures beside `o` (its siblings) that cover part of its letters or touch them.
    static std::string CoveredBy(const engine::SceneObject& o, engine::Rect box, const std::vector<engine::Rect>& lines) {
        // A root has no siblings that could cover it.
        if (!o.parent()) return {};
        for (size_t i = 0; i < o.parent()->childCount(); ++i) {
            const engine::SceneObject* other = o.parent()->child(i);
            if (other == &o || !other->getComponent<engine::Image>()) continue;
            engine::Rect picture = engine::canvasRectOf(*other);
            // This is asked before the picture is widened. Afterwards, a picture up to 3 units
            // short of the text box on each side would pass for a backdrop and its overlap with
            // the letters would go unnoticed.
            if (Contains(picture, box)) continue;  // a backdrop or a shade over the whole text
            // The clearance is added on both sides, so a picture from 100 to 150 becomes one from
            // 97 to 153: x drops by 3 and the width grows by 6. Letters closer than 3 units then
            // count as covered.
            picture = {picture.x - kClearance, picture.y - kClearance, picture.width + 2 * kClearance,
                       picture.height + 2 * kClearance};
            // The lines are compared one by one, not the text box as a whole, so a picture may
            // stand in the empty part of the box beside a short line.
            for (const engine::Rect& line : lines)
                if (Overlap(picture, line)) return other->name();
        }
        return {};
    }

    // Everything here is an expectation, so one text can report several faults and the texts after
    // it are still checked. The layout is made once and shared by the tests for position, line
    // breaks, size, covering pictures and colours.
    void Check(const Shown& s, int lang) {
        const auto& t = *s.object->getComponent<engine::Text>();
        const engine::Rect box = engine::canvasRectOf(*s.object);
        const engine::TextLayout& l = text.layout(RequestFor(t, s, box));
        const std::string where = PathOf(*s.object) + " [" + std::string(AllLanguages::listLangShort[static_cast<size_t>(lang)]) +
                                  " " + s.what + "] \"" + s.text + "\"";
        const std::vector<engine::Rect> ink = InkOfLines(l, box, t.alignment);
        // A box from 10 to 110 therefore accepts ink from 9 to 111, which absorbs rounding but not
        // a letter that sticks out.
        const engine::Rect slack{box.x - 1, box.y - 1, box.width + 2, box.height + 2};  // whole-pixel placement
        for (const engine::Rect& line : ink)
            EXPECT_TRUE(Contains(slack, line)) << where << " at " << l.pixelSize << " px has a line at (" << line.x << ", "
                                               << line.y << ") " << line.width << " x " << line.height
                                               << " outside its box at (" << box.x << ", " << box.y << ") " << box.width
                                               << " x " << box.height;
        // Counting starts at 1 because the first line has no break before it. A line's begin is an
        // index into l.chars, which is just what BadBreak takes.
        for (size_t i = 1; i < l.lines.size(); ++i) {
            std::string bad = BadBreak(l.chars, l.lines[i].begin);
            EXPECT_TRUE(bad.empty()) << where << " breaks a line " << bad << " at character " << l.lines[i].begin;
        }
        // Shrinking a little is how a long translation fits; far below its size it stops being read.
        EXPECT_GE(static_cast<float>(l.pixelSize), kLegible * static_cast<float>(t.fontSize))
            << where << " shrinks from " << t.fontSize << " to " << l.pixelSize << " px: its box is too small for it";
        std::string cover = CoveredBy(*s.object, box, ink);
        EXPECT_TRUE(cover.empty()) << where << " is partly covered by " << cover;
        CheckTagColours(t, l, where);
    }

    // Words the translations colour with tags must read on what the text stands on.
    static void CheckTagColours(const engine::Text& t, const engine::TextLayout& l, const std::string& where) {
        // The flag gathers over the runs so that a missing backdrop is reported once per text,
        // however many coloured words it has.
        bool tagged = false;
        for (const engine::LayoutRun& run : l.runs) {
            // A run in the text's own colour is taken as plain, so a tag that repeats that colour
            // is not noticed and needs no backdrop.
            if (run.color == t.color) continue;
            tagged = true;
            // An alpha of 0 means that no backdrop was given. There is nothing to measure contrast
            // against then, and the expectation after the loop reports it.
            if (t.backdrop.a > 0) {
                EXPECT_GE(engine::contrastRatio(run.color, t.backdrop), 4.5f) << where << ": a tagged word hardly reads";
            }
        }
        if (tagged) {
            EXPECT_GT(t.backdrop.a, 0) << where << " has coloured words but no known backdrop";
        }
    }

    engine::World world;
    engine::FontLibrary fonts;
    // The rasterizer is built from fonts, so it must be declared after it: members are constructed
    // in this order and destroyed in reverse, which keeps the library alive for as long as the
    // rasterizer.
    engine::FontTextRasterizer text{fonts};
};

TEST_F(TextsFitTheirBoxes, EveryTextInEveryLanguage) {
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        std::vector<Shown> shown = TextsIn(lang);
        // The lower bound keeps the loop below from passing because there was nothing to check.
        EXPECT_GT(shown.size(), 60u);
        for (const Shown& s : shown) Check(s, lang);
    }
}

}  // namespace
