/*
 * Tests the language list, the loading text and the label that sizes its background, each in a
 * small world whose time the test steps by hand. The LanguageDialog fixture builds the dialog from
 * bare objects with one template entry, which StartShowMessage turns into a row for each language.
 * A choice goes through a row's ButtonLanguage to the shared language index, the store, the open
 * LanguageText views and the dialog's own closing. The index is static, so the fixture and the
 * loading test set it back to 0 at their end.
 */
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "lang/AllLanguages.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "ui/AutoScaleUILabel.h"
#include "ui/ButtonLanguage.h"
#include "ui/LanguageStartup.h"
#include "ui/LanguageText.h"
#include "ui/LanguageViews.h"
#include "ui/MessageListLanguage.h"
#include "ui/TextLoading.h"

using engine::SceneObject;

namespace {
// Holds the dialog, its list and one menu label outside it, which shows whether open views are
// relabelled when the language changes.
class LanguageDialog : public ::testing::Test {
protected:
    void SetUp() override {
        Modules::indexLanguage = 0;
        // The fixture's own store takes the saved choice, so a test reads back only what it wrote
        // itself.
        SaveLoadData::UseStore(&store);
        InstallLanguageTables();
        world.addSystem<engine::UiSystem>();
        dialog = &world.createObject("MessageListLanguage");
        list = &dialog->addComponent<MessageListLanguage>();
        list->textTitle = &world.createObject("Title", dialog).addComponent<engine::Text>();
        list->contentList = &world.createObject("Content", dialog);
        // With the template's height of 60 this gives the step of 64 from row to row that the list
        // test checks.
        list->rowSpacing = 4;
        // The template row: the list test looks for a Name child with a Text in each entry, so the
        // template has to carry one.
        SceneObject& item = world.createObject("Item", list->contentList);
        item.addComponent<engine::RectTransform>().sizeDelta = {300, 60};
        world.createObject("Avatar", &item).addComponent<engine::Image>();
        world.createObject("Name", &item).addComponent<engine::Text>();
        SceneObject& label = world.createObject("Menu");
        menuText = &label.addComponent<engine::Text>();
        label.addComponent<LanguageText>().table = "menuPlay";
        world.advanceFrame(1.0 / 60);
    }
    // The store is a member and dies with the fixture, so the static pointer to it is dropped
    // first. The setup service is taken out of its slot for the same reason: the slot outlives the
    // test.
    void TearDown() override {
        SaveLoadData::UseStore(nullptr);
        engine::ServiceSlot<LanguageSetup>::install(nullptr);
        Modules::indexLanguage = 0;
    }

    // Rows marked for destruction can still hang under the content, so they are left out and only
    // the current filling is counted.
    std::vector<SceneObject*> Entries() const {
        std::vector<SceneObject*> out;
        for (size_t i = 0; i < list->contentList->childCount(); ++i)
            if (!list->contentList->child(i)->destroyPending()) out.push_back(list->contentList->child(i));
        return out;
    }

    engine::World world;
    engine::PreferenceStore store;
    SceneObject* dialog = nullptr;
    MessageListLanguage* list = nullptr;
    engine::Text* menuText = nullptr;
};
}  // namespace

TEST_F(LanguageDialog, ListsEveryLanguageInItsOwnNameAndFont) {
    list->StartShowMessage();
    list->StartShowMessage();  // filling again replaces, never adds
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(list->textTitle->text(), "LANGUAGE");
    std::vector<SceneObject*> entries = Entries();
    ASSERT_EQ(entries.size(), 11u);
    const AllLanguages& all = AllLanguages::Instance();
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        SceneObject& entry = *entries[static_cast<size_t>(lang)];
        auto* name = entry.findChild("Name")->getComponent<engine::Text>();
        EXPECT_EQ(name->text(), all.listLanguage[static_cast<size_t>(lang)]);
        EXPECT_EQ(name->font, std::string(AllLanguages::listLangShort[static_cast<size_t>(lang)]) + ".A");
        EXPECT_EQ(entry.getComponent<ButtonLanguage>()->indexLang, lang);
        // Rows run downwards from zero: entry 3 stands at -192.
        EXPECT_FLOAT_EQ(entry.getComponent<engine::RectTransform>()->anchoredPosition.y, -64.0f * lang);
    }
    EXPECT_EQ(entries[6]->findChild("Name")->getComponent<engine::Text>()->text(), "عربى");
}

TEST_F(LanguageDialog, ChoosingALanguageKeepsItRelabelsOpenViewsAndCloses) {
    list->StartShowMessage();
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(menuText->text(), "PLAY");
    // Entry 7 is Japanese. The index changes in memory, while the store keeps the short code JP
    // and not the number.
    Entries()[7]->getComponent<ButtonLanguage>()->ClickButton();
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "JP");
    EXPECT_EQ(menuText->text(), "プレイ");
    EXPECT_EQ(menuText->font, "JP.A");
    EXPECT_FALSE(dialog->activeSelf());

    dialog->setActive(true);
    list->StartShowMessage();
    EXPECT_EQ(list->textTitle->text(), "言語") << "the title follows the new language";
    // The valid indices are 0 to 10, so 11 is the first one past the end. A bad index changes
    // nothing and does not close the dialog either.
    for (int bad : {-1, 11, 99}) list->ChangeLanguage(bad);
    EXPECT_EQ(Modules::indexLanguage, 7);
    EXPECT_TRUE(dialog->activeSelf());
}

TEST_F(LanguageDialog, BackKeyClosesOnlyTheListOverTheDialogItWasOpenedFrom) {
    int settingsBacks = 0;
    // Counts the key and returns true, as the counter is at least 1 by then. It subscribes before
    // the dialog is switched on again, which makes the list the later listener and the first to
    // get the key.
    world.system<engine::UiSystem>()->keyCommands().subscribe([&](engine::KeyCommand) { return ++settingsBacks > 0; });
    dialog->setActive(false);  // the list opens over the settings
    dialog->setActive(true);
    world.input().pushKeyDown(engine::Key::Escape);
    world.advanceFrame(1.0 / 60);
    // A second frame with the key still held shows that the settings do not get it late.
    world.advanceFrame(1.0 / 60);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_EQ(settingsBacks, 0) << "the key went no further than the list";
    // The key has to come up first, so that the next push is a new press and not the old one still
    // held.
    world.input().pushKeyUp(engine::Key::Escape);
    world.input().pushKeyDown(engine::Key::Escape);
    world.advanceFrame(1.0 / 60);
    EXPECT_EQ(settingsBacks, 1) << "with the list closed the settings hear it";
}

TEST(TextLoading, ShowsOneMoreDotEachSecondAfterAQuarterSecond) {
    Modules::indexLanguage = 1;
    engine::World world;
    SceneObject& o = world.createObject("Loading");
    auto& loading = o.addComponent<TextLoading>();
    loading.textLoading = &o.addComponent<engine::Text>();
    loading.CallStart();
    std::vector<std::string> seen;
    for (double t : {0.2, 0.1, 1.0, 1.0, 1.0, 1.0}) {
        world.advance(t);
        seen.push_back(loading.textLoading->text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Загрузка", "Загрузка.", "Загрузка..", "Загрузка...", "Загрузка",
                                              "Загрузка."}));
    loading.CallStart();  // a restart begins again without dots
    // Half a second after the restart only the change at 0.25 has passed, hence one dot.
    world.advance(0.5);
    EXPECT_EQ(loading.textLoading->text(), "Загрузка.");
    Modules::indexLanguage = 0;
}

// The expected width is 100 plus 7 for each character: ten give 170, three give 121, none gives
// 100. The Cyrillic and Japanese cases take more bytes than characters in UTF-8, so counting bytes
// would make them too wide.
TEST(AutoScaleUILabel, BackgroundGrowsWithTheCharactersOfTheText) {
    struct Case { const char* text; float width; };
    for (Case c : {Case{"0123456789", 170}, Case{"Загрузка12", 170}, Case{"", 100}, Case{"日本語", 121}}) {
        // A fresh world for each case, because the label keeps the margin it starts with, here 120
        // - 100 = 20, and a label already resized would start from other sizes.
        engine::World world;
        SceneObject& bg = world.createObject("Background");
        auto& bgRect = bg.addComponent<engine::RectTransform>();
        bgRect.sizeDelta = {120, 40};
        SceneObject& label = world.createObject("Label", &bg);
        auto& rect = label.addComponent<engine::RectTransform>();
        rect.sizeDelta = {100, 30};
        label.addComponent<engine::Text>().setText(c.text);
        label.addComponent<AutoScaleUILabel>().background = &bgRect;
        world.advanceFrame(1.0 / 60);
        EXPECT_FLOAT_EQ(bgRect.sizeDelta.x, c.width) << c.text;
        EXPECT_FLOAT_EQ(rect.sizeDelta.x, c.width - 20) << "keeps the margin it started with";
        EXPECT_FLOAT_EQ(rect.sizeDelta.y, 40);
    }
}
