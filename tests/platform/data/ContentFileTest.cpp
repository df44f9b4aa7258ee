/*
 * Checks how JSON content is found, read and complained about. Strict reads throw an error that
 * starts with file and line, lenient reads log the place and return a fallback, and a failed load
 * logs its reason and gives null. The index from JSON pointers to line numbers is tested by
 * itself. The folder tests build small directory trees in a temporary folder and check which one
 * is chosen.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"
#include "platform/data/JsonLines.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

TEST(JsonLinesTest, PointersOfNestedValues) {
    JsonLines lines("{\n \"a\": [\n  1,\n  {\"b/c\": 2}\n ],\n \"d\": \"x\"\n}");
    EXPECT_EQ(lines.lineOf("/a/0"), 3);
    // In a JSON pointer a slash inside a key is written ~1, so this names the key "b/c" of the
    // second element.
    EXPECT_EQ(lines.lineOf("/a/1/b~1c"), 4);
    EXPECT_EQ(lines.lineOf("/d"), 6);
    EXPECT_EQ(lines.lineOf("/a/7"), 2);  // unseen: its parent's line
    EXPECT_EQ(lines.lineOfOffset(5), 2);
}

// Parsing and reading both happen inside the try, so syntax errors and bad values come back the
// same way. When nothing is thrown the result is empty, which then fails the caller's prefix
// check.
std::string FaultOf(const std::string& text, void (*read)(const ContentNode&)) {
    try {
        ContentFile file(text, "tuning.json");
        read(file.root());
    } catch (const ContentError& e) {
        return e.what();
    }
    return "";
}

TEST(ContentFileTest, EveryFaultNamesFileAndLine) {
    struct Case { const char* text; void (*read)(const ContentNode&); const char* fault; };
    // A fault is placed at the nearest value that exists: the absent element 3 is reported on the
    // list's line, and the missing name on the line of the object that lacks it.
    const Case cases[] = {
        {"{\n \"a\": 1,\n \"b\": }", [](const ContentNode&) {}, "tuning.json:3: syntax error"},
        {"{\n \"speed\": \"fast\"\n}", [](const ContentNode& n) { n.number("speed", 1); }, "tuning.json:2: expected a number"},
        {"{\n \"list\": [1]\n}", [](const ContentNode& n) { n.child("list").at(3); }, "tuning.json:2: has no element 3"},
        {"{\n \"n\": 7\n}", [](const ContentNode& n) { n.integer("n", 0, 0, 5); }, "tuning.json:2: 'n' is 7; it must lie in 0..5"},
        {"{}", [](const ContentNode& n) { n.requiredText("name"); }, "tuning.json:1: missing 'name'"},
    };
    for (const Case& c : cases) {
        std::string fault = FaultOf(c.text, c.read);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test; the rest of the message may vary.
        EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.text << " gave: " << fault;
    }
}

TEST(ContentFileTest, LenientReadsLogThePlaceAndKeepTheFallback) {
    ContentFile file("{\n \"gravity\": -40,\n \"jump\": \"high\",\n \"lanes\": 2.5,\n \"steps\": -1\n}", "hero.json");
    ContentNode root = file.root();
    LogCapture log;
    // The last argument is the lower limit: -40 passes because it is above -100.
    EXPECT_FLOAT_EQ(readNumber(root, "gravity", 0, -100), -40);
    EXPECT_FLOAT_EQ(readNumber(root, "missing", 3, 0), 3);
    EXPECT_FLOAT_EQ(readNumber(root, "jump", 5, 0), 5);
    // 2.5 is not rounded to an integer, and the -1 below is an integer but under its minimum of 1;
    // both give the fallback.
    EXPECT_EQ(readInteger(root, "lanes", 3, 1), 3);
    EXPECT_EQ(readInteger(root, "steps", 10, 1), 10);
    const std::string logged = log.text();
    EXPECT_NE(logged.find("hero.json:3: 'jump' is \"high\", not a number of at least 0; using 5"), std::string::npos) << logged;
    EXPECT_NE(logged.find("hero.json:4: 'lanes' is 2.5"), std::string::npos) << logged;
    EXPECT_NE(logged.find("hero.json:5: 'steps' is -1"), std::string::npos) << logged;
    EXPECT_EQ(logged.find("missing"), std::string::npos) << "a missing value is no fault";
}

TEST(ContentFileTest, TryLoadLogsWhyAndWhatHappensInstead) {
    testing_support::TempDir dir;
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(dir.path() / "broken.json") << "{\n\n \"a\" 1\n}";
    LogCapture log;
    EXPECT_EQ(ContentFile::tryLoad(dir.path() / "broken.json", "using the built-in values"), nullptr);
    EXPECT_EQ(ContentFile::tryLoad(dir.path() / "absent.json", "using the built-in values"), nullptr);
    EXPECT_NE(log.text().find("broken.json:3: syntax error"), std::string::npos) << log.text();
    // A file that cannot be read has no line to blame, so the line is given as 0.
    EXPECT_NE(log.text().find("absent.json:0: cannot be read"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("; using the built-in values"), std::string::npos);
}

TEST(ContentFolderTest, BesideTheExecutableThenTheInstalledDataFolder) {
    testing_support::TempDir dir;
    const auto exe = dir.path() / "prefix" / "bin" / "game";
    // Only the directory is made; the search works from the executable's path without the file
    // being there.
    std::filesystem::create_directories(exe.parent_path());
    EXPECT_FALSE(findContentFolder(exe).has_value());
    std::filesystem::create_directories(dir.path() / "prefix" / "share" / "game" / "content");
    EXPECT_EQ(findContentFolder(exe), dir.path() / "prefix" / "share" / "game" / "content");
    std::filesystem::create_directories(exe.parent_path() / "content");
    EXPECT_EQ(findContentFolder(exe), exe.parent_path() / "content") << "beside the executable comes first";
}

TEST(ContentFolderTest, TheFolderSetWinsOverTheSearch) {
    testing_support::TempDir dir;
    setContentFolder(dir.path());
    EXPECT_EQ(contentPath("hero/tuning.json"), dir.path() / "hero" / "tuning.json");
    // An empty path removes the override and brings the search back, which also keeps the deleted
    // temporary folder from reaching later tests.
    setContentFolder({});
    EXPECT_TRUE(std::filesystem::exists(contentPath("fonts.json"))) << "the tests find the content beside them";
}

}  // namespace
