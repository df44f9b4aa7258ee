/*
 * Checks how translated texts are loaded, looked up and pushed to labels on screen. Small language
 * files written to a scratch folder show what a damaged, partial or absent translation falls back
 * to. Views register with LanguageViews, which calls them when the language changes, and a
 * LanguageText then fills the Text beside it from the current index. That index and the list of
 * views are shared by the whole process, so tests must take their views out again.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"
#include "ui/LanguageText.h"
#include "ui/LanguageViews.h"

using testing_support::TempDir;

namespace {
// Binary mode keeps the bytes exactly as given, including broken UTF-8. The temporary stream
// closes at the end of the statement, so the file is complete before it is loaded.
void Write(const TempDir& dir, const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
}
}  // namespace

// Languages are addressed by position: here EN is 0, RU 1, FR 2, DE 3, ES 4 and PT 5. Each file
// carries a different kind of damage.
TEST(AllLanguages, DamagedOrIncompleteTranslationsFallBackToEnglish) {
    TempDir dir;
    Write(dir, "EN.txt", "languageName = English\nmenuOn = On\nmenuNote = Get {coinBonusInvite} coins in {gameName}\n"
                         "shopPackage.0 = SMALL\nshopPackage.1 = BIG\n");
    Write(dir, "RU.txt", "languageName = Русский\nmenuOn = Вкл\nunknownTable = x\nmenuNote =\n");
    Write(dir, "FR.txt", "languageName = Français\nmenuOn = Oui\nbroken line without equals\nmenuNote = {coinBonusInvite}!\n");
    Write(dir, "DE.txt", "languageName = Deutsch\noffered = 0\nmenuOn = An\n");
    // C3 opens a two-byte UTF-8 character whose second byte never comes, so only the menuOn line
    // is bad.
    Write(dir, "ES.txt", "menuOn = S\xC3\nmenuNote = Hola\n");
    AllLanguages all = AllLanguages::Load(dir.path(), 450);

    EXPECT_EQ(all.Text("menuOn", 1), "Вкл");
    // The 450 given to Load replaces {coinBonusInvite}, also in text borrowed from English.
    EXPECT_EQ(all.Text("menuNote", 1), "Get 450 coins in " + AllLanguages::gameName) << "empty text shows English";
    EXPECT_EQ(all.Text("menuOn", 2), "Oui") << "a damaged line costs only that line";
    EXPECT_EQ(all.Text("menuNote", 2), "450!");
    EXPECT_TRUE(all.listSupport[2]);
    EXPECT_FALSE(all.listSupport[3]) << "offered = 0";
    EXPECT_EQ(all.Text("menuOn", 4), "On") << "a line that is not UTF-8 shows English";
    EXPECT_EQ(all.Text("menuNote", 4), "Hola");
    EXPECT_TRUE(all.listSupport[4]);
    EXPECT_FALSE(all.listSupport[5]) << "no file";
    EXPECT_TRUE(all.listSupport[0]);
    EXPECT_TRUE(all.listSupport[1]);
    EXPECT_EQ(all.listLanguage[1], "Русский");
    EXPECT_EQ(all.listLanguage[5], "PT") << "a language without a file is named by its code";
    // The names come sorted and without RU's unknownTable, which English lacks; numbered tables
    // such as shopPackage are not listed either.
    EXPECT_EQ(all.TableNames(), (std::vector<std::string>{"menuNote", "menuOn"}));

    EXPECT_EQ(all.RowCount("shopPackage"), 2);
    // A row is indexed by language. Language 7 has no file here, so its entry is the English one.
    EXPECT_EQ(all.Row("shopPackage", 1)[7], "BIG");
    EXPECT_EQ(all.Row("shopPackage", 2)[0], "shopPackage.2") << "a missing row shows its name";
    EXPECT_EQ(all.Text("noSuchTable", 3), "noSuchTable");
    EXPECT_EQ(all.Text("menuOn", -1), "On");
    // Valid indices run from 0 to 10, so 11 is the first past the end and gets English, just as -1
    // does.
    EXPECT_EQ(all.Text("menuOn", 11), "On");
    EXPECT_EQ(all.listFontLangB[7], "JP.B");
}

TEST(AllLanguages, NoTextsAtAllStillGivesLabels) {
    TempDir dir;
    AllLanguages all = AllLanguages::Load(dir.path(), 300);
    EXPECT_TRUE(all.listSupport[0]) << "English is always offered";
    EXPECT_EQ(all.Text("menuTapToPlay", 0), "menuTapToPlay");
}

TEST(AllLanguages, ShortCodesAreTheStoredForm) {
    EXPECT_EQ(AllLanguages::IndexOfShort("EN"), 0);
    EXPECT_EQ(AllLanguages::IndexOfShort("SA"), 6);
    EXPECT_EQ(AllLanguages::IndexOfShort("VN"), 10);
    // Unknown codes and lower case both give -1: the match is exact.
    EXPECT_EQ(AllLanguages::IndexOfShort("US"), -1);
    EXPECT_EQ(AllLanguages::IndexOfShort("en"), -1);
}

namespace {
// Can remove another listener from inside its own callback, which changes the list while it is
// being walked.
struct Recorder : LanguageListener {
    int calls = 0;
    LanguageListener* leaveOther = nullptr;
    void ChangeAllLanguage() override {
        ++calls;
        if (leaveOther) LanguageViews::Remove(*leaveOther);
    }
};
}  // namespace

TEST(LanguageViews, ChangeReachesEveryShownViewOnce) {
    Recorder a, b, c;
    LanguageViews::Add(a);
    // Adding the same view twice must still bring it one call and let one Remove take it out.
    LanguageViews::Add(a);
    LanguageViews::Add(b);
    LanguageViews::Add(c);
    b.leaveOther = &c;  // b closes c while re-labelling
    LanguageViews::ChangeAllLanguage();
    LanguageViews::Remove(a);
    LanguageViews::Remove(b);
    // By now the list is empty, so this second change must leave the counts as they were.
    LanguageViews::ChangeAllLanguage();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(c.calls, 0) << "a view that left is not called";
    EXPECT_EQ(LanguageViews::Count(), 0u);
}

TEST(LanguageText, OpenTextsFollowTheLanguageAndHiddenOnesCatchUpWhenShown) {
    engine::World world;
    Modules::indexLanguage = 0;
    auto& shown = world.createObject("Play");
    auto& shownText = shown.addComponent<engine::Text>();
    auto& label = shown.addComponent<LanguageText>();
    label.table = "menuTapToPlay";
    auto& hidden = world.createObject("Note");
    hidden.setActive(false);
    auto& hiddenText = hidden.addComponent<engine::Text>();
    auto& note = hidden.addComponent<LanguageText>();
    note.table = "shopPackage";
    // Rows count from 0, so this is the third package.
    note.row = 2;
    note.fontList = 'B';
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(shownText.text(), "Tap to play");
    EXPECT_EQ(shownText.font, "EN.A");

    Modules::indexLanguage = 7;
    LanguageViews::ChangeAllLanguage();
    EXPECT_EQ(shownText.text(), "タップして 再生する");
    EXPECT_EQ(shownText.font, "JP.A");
    // The inactive label was not told of the change and has never been filled.
    EXPECT_EQ(hiddenText.text(), "");

    hidden.setActive(true);
    // Filled during setActive itself, with no frame in between, and already in Japanese.
    EXPECT_EQ(hiddenText.text(), "ゴージャスパック");
    EXPECT_EQ(hiddenText.font, "JP.B");
    shown.destroy();
    // The destroyed object is gone after this frame, so the next change reaches only the remaining
    // label.
    world.advanceFrame(1.0 / 60);
    Modules::indexLanguage = 0;
    LanguageViews::ChangeAllLanguage();
    EXPECT_EQ(hiddenText.text(), "LAVISH PACKAGE");
    hidden.destroy();
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(LanguageViews::Count(), 0u);
}
