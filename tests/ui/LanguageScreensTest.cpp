// Draws the language list and a settings-style dialog with the real fonts,
// offscreen, and keeps the pictures (lang_list.png, lang_dialog_<code>.png in
// the build folder) for a person to look at. The checks make sure every label
// put ink on the screen where it stands.
#include <gtest/gtest.h>

#include "core/Modules.h"
#include "lang/LanguageFonts.h"
#include "platform/render/PngFile.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/FontTextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/OffscreenRenderer.h"
#include "support/UiTree.h"
#include "ui/LanguageText.h"
#include "ui/LanguageViews.h"
#include "ui/MessageListLanguage.h"

using namespace engine;

namespace {
// The green of 0.16 matters: Ink counts a pixel when its green is above 0.6, so a lighter panel
// would be taken for text.
constexpr Color kPanel{0.12f, 0.16f, 0.3f, 1};

// Keeps one offscreen screen and one scene for each test. The panel of 440 by 760 sits in the
// middle of a picture that Ink takes to be 480 by 800, so changing the picture size means changing
// Ink as well.
class LanguageScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here also skips the test body, so panel may stay null without being used.
        // TearDown still runs after a skip.
        if (!screen.open(world)) GTEST_SKIP() << "no OpenGL context on this machine";
        DefineLanguageFonts(fonts, QUINDLE_SOURCE_DIR "/content/fonts.json");
        screen.renderer->setTextRasterizer(&text);
        SceneObject& root = world.createObject("Canvas");
        root.addComponent<Canvas>();
        panel = &Ui(root, "Panel", {0.5f, 0.5f}, {0, 0}, {440, 760});
        panel->addComponent<Image>().color = kPanel;
    }
    // The language index is static and outlives the fixture, so it goes back to 0 for the tests
    // that follow in the same process.
    void TearDown() override { Modules::indexLanguage = 0; }

    SceneObject& Ui(SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
        return testing_support::addUi(world, parent, name, anchor, position, size);
    }
    Text& Label(SceneObject& o, int size) {
        auto& t = o.addComponent<Text>();
        t.fontSize = size;
        t.wrap = true;
        return t;
    }
    // Renders three frames and keeps the last, which gives work spread over several frames time to
    // reach the picture. A failed write is reported but does not stop the test, and the returned
    // picture can still be measured.
    Picture Draw(const std::string& file) {
        Picture picture;
        for (int i = 0; i < 3; ++i) picture = screen.frame(world);
        EXPECT_TRUE(writePng(picture, std::string(QUINDLE_BUILD_DIR) + "/" + file));
        return picture;
    }
    // Pixels inside the object's rectangle that are clearly lighter than the panel.
    static int Ink(const Picture& picture, const SceneObject& o) {
        // Scene rectangles have y growing upwards, while picture rows are counted from the top, so
        // the rows are flipped. A rectangle with y 700 and height 50 covers rows 800 - 700 - 50 =
        // 50 up to, but not including, 100.
        Rect r = o.getComponent<RectTransform>()->worldRect({0, 0, 480, 800});
        int ink = 0;
        for (int y = static_cast<int>(800 - r.y - r.height); y < static_cast<int>(800 - r.y); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (picture.pixel(x, y).g > 0.6f) ++ink;
        return ink;
    }

    World world;
    testing_support::OffscreenRenderer screen;
    FontLibrary fonts;
    // Holds on to fonts, so it must be declared after it: members are built in the order they are
    // declared.
    FontTextRasterizer text{fonts};
    SceneObject* panel = nullptr;
};
}  // namespace

// Builds one example row by hand and lets StartShowMessage fill the list from it. The row, its
// Name label and the list's fields must all be in place before that call.
TEST_F(LanguageScreens, LanguageListShowsEveryNameInItsOwnScript) {
    SceneObject& dialog = world.createObject("MessageListLanguage", panel);
    auto& list = dialog.addComponent<MessageListLanguage>();
    SceneObject& title = Ui(*panel, "Title", {0.5f, 1}, {0, -40}, {400, 50});
    list.textTitle = &Label(title, 30);
    list.contentList = &Ui(*panel, "Content", {0.5f, 1}, {0, -90}, {400, 0});
    SceneObject& item = Ui(*list.contentList, "Item", {0.5f, 0.5f}, {0, -30}, {380, 56});
    // The row's green of 0.3 and the avatar's 0.5 both stay below Ink's 0.6, so neither background
    // can pass for a name that was not drawn.
    item.addComponent<Image>().color = {0.22f, 0.3f, 0.55f, 1};
    Ui(item, "Avatar", {0, 0.5f}, {34, 0}, {44, 44}).addComponent<Image>().color = {0.9f, 0.5f, 0.1f, 1};
    Label(Ui(item, "Name", {0.5f, 0.5f}, {30, 0}, {280, 50}), 26);
    list.rowSpacing = 6;
    Modules::indexLanguage = 0;
    list.StartShowMessage();
    Picture picture = Draw("lang_list.png");

    EXPECT_GT(Ink(picture, title), 100);
    int entries = 0;
    for (size_t i = 0; i < list.contentList->childCount(); ++i, ++entries)
        EXPECT_GT(Ink(picture, *list.contentList->child(i)->findChild("Name")), 80) << "entry " << i;
    // Also guards the loop above, which would pass without checking anything if the list had no
    // children.
    EXPECT_EQ(entries, 11);
}

// The same labels are reused for each language: the index is changed, ChangeAllLanguage refreshes
// the texts, and the new picture is measured.
TEST_F(LanguageScreens, SettingsDialogInArabicJapaneseAndVietnamese) {
    // The table name serves as the object's name too, so a failure message tells which text is
    // missing. The y value is the offset from the panel's top edge, negative going down.
    struct Row { const char* table; char font; int size; float y; float height; };
    const Row rows[] = {{"menuSetting", 'A', 34, -50, 60},     {"menuLanguage", 'A', 24, -120, 40},
                        {"menuBGMusic", 'A', 24, -165, 40},    {"menuSensitivity", 'A', 24, -210, 40},
                        {"menuCompititor", 'A', 22, -270, 70}, {"menuNoteMissions", 'B', 20, -420, 200},
                        {"menuApply", 'A', 28, -600, 50},      {"otherTapContinue", 'B', 22, -680, 40}};
    std::vector<SceneObject*> labels;
    for (const Row& row : rows) {
        SceneObject& o = Ui(*panel, row.table, {0.5f, 1}, {0, row.y}, {400, row.height});
        Label(o, row.size);
        auto& l = o.addComponent<LanguageText>();
        l.table = row.table;
        l.fontList = row.font;
        labels.push_back(&o);
    }
    // The indexes for Arabic, Japanese and Vietnamese. Each gets its own picture file, so no
    // language overwrites another.
    for (int lang : {6, 7, 10}) {
        Modules::indexLanguage = lang;
        // Must follow the change of index and come before Draw, or the picture would show the
        // language before.
        LanguageViews::ChangeAllLanguage();
        Picture picture = Draw("lang_dialog_" + std::to_string(lang) + ".png");
        for (SceneObject* label : labels) EXPECT_GT(Ink(picture, *label), 60) << label->name() << " in " << lang;
    }
}
