/*
 * Checks LoadTrackCatalogue on small catalogue folders written into a temporary directory. A valid
 * set of JSON files is written first, then one file is replaced or left out, and the load's result
 * is compared with what that change should cause. The good case looks at values the loader fills
 * in; the bad ones look at the error text, which has to name the file and line. Line numbers in
 * the expectations count from the first character of the JSON strings, so reflowing a string
 * changes them.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.h"
#include "track/TrackCatalogueLoader.h"

using namespace content;

namespace {

// The coin's "y" is the height for placements that give none, which the first test relies on.
const char* kKinds = R"({
  "kinds": {
    "coin": {"role": "item", "typeItem": "coin", "y": 1,
             "parts": [{"shape": "cylinder", "size": [1, 0.2, 1], "colour": "#ffcc00"}]},
    "bar":  {"role": "barrier", "pass": "jump", "length": 1,
             "barrier": {"typeFalling": "front"},
             "parts": [{"shape": "box", "position": [0, 0.8, 0], "size": [4, 1.6, 1], "collider": "solid"}]}
  }
})";

const char* kScenes = R"({
  "looks": {"city": {"buildings": ["#808080"]}},
  "scenes": [{"name": "city", "look": "city", "codes": ["A00"]}]
})";

const char* kSegment = R"({
  "codeTerrain": "A00",
  "lengthTerrain": 40,
  "objects": [
    {"kind": "coin", "lane": 0, "z": -10, "count": 5},
    {"kind": "bar", "lane": 1, "z": 5, "percentShow": 50,
     "other": [{"kind": "coin", "lane": 1, "z": 5}]}
  ]
})";

class CatalogueFolder : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    void write(const std::string& name, const std::string& text) {
        // An ofstream makes no folders, so "segments" has to exist first. The temporary stream
        // closes at the end of its statement, which puts the text on disk before the load.
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name) << text;
    }
    void writeAll(const std::string& segment) {
        write("kinds.json", kKinds);
        write("scenes.json", kScenes);
        // The empty sections are enough for a load without errors.
        write("rules.json", R"({"hero": {}, "jumpCurve": {}})");
        write("tuning.json", R"({"terrainController": {}, "highItems": {}})");
        write("segments/A00.json", segment);
    }
};

TEST_F(CatalogueFolder, ReadsKindsScenesAndSegments) {
    writeAll(kSegment);
    CatalogueLoad load = LoadTrackCatalogue(dir.path());
    ASSERT_TRUE(load.ok()) << load.errors.front();
    const SegmentSpec* s = load.catalogue.segment("A00");
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->lengthTerrain, 40);
    ASSERT_EQ(s->objects.size(), 2u);
    EXPECT_EQ(s->objects[0].count, 5);
    EXPECT_FLOAT_EQ(s->objects[0].y, 1.0f);  // the kind's height
    EXPECT_FLOAT_EQ(s->objects[1].x, 5.0f);  // lane 1
    ASSERT_EQ(s->objects[1].other.size(), 1u);
    EXPECT_EQ(s->objects[1].other[0].place.line, 7);
    EXPECT_EQ(load.catalogue.kind("bar")->barrier.typeFalling, TypeFalling::front);
}

struct BadSegment {
    const char* text;
    int line;
    const char* reason;
};
// Takes the folder helpers from CatalogueFolder and one broken segment per run as its parameter.
class BadSegmentTest : public CatalogueFolder, public ::testing::WithParamInterface<BadSegment> {};

TEST_P(BadSegmentTest, NamesFileAndLine) {
    writeAll(GetParam().text);
    CatalogueLoad load = LoadTrackCatalogue(dir.path());
    // Each text breaks one rule, so a second error would mean that the loader reports a follow-on
    // of the first.
    ASSERT_EQ(load.errors.size(), 1u);
    const std::string& e = load.errors.front();
    std::string where = (dir / "segments/A00.json").string() + ":" + std::to_string(GetParam().line) + ":";
    // rfind with position 0 matches only at the start, so the message must open with path and
    // line, as in ".../segments/A00.json:4:".
    EXPECT_EQ(e.rfind(where, 0), 0u) << e;
    EXPECT_NE(e.find(GetParam().reason), std::string::npos) << e;
}

INSTANTIATE_TEST_SUITE_P(
    Loader, BadSegmentTest,
    ::testing::Values(
        BadSegment{"{\n \"codeTerrain\": \"A00\",\n \"objects\": [\n  {\"kind\": \"coin\" \"z\": 1}\n ]\n}", 4,
                   "syntax error"},
        BadSegment{"{\n \"codeTerrain\": \"A00\",\n \"objects\": [\n  {\"kind\": \"coin\", \"z\": 1},\n"
                   "  {\"kind\": \"trian\", \"z\": 9}\n ]\n}",
                   5, "unknown kind 'trian'"},
        BadSegment{"{\n \"codeTerrain\": \"A00\",\n \"objects\": [\n  {\"kind\": \"coin\",\n   \"lane\": 2, \"z\": 1}\n ]\n}",
                   5, "'lane' is 2"},
        BadSegment{"{\n \"codeTerrain\": \"A00\",\n \"objects\": [\n  {\"kind\": \"coin\",\n   \"z\": \"far\"}\n ]\n}", 5,
                   "expected a number"},
        BadSegment{"{\n \"codeTerrain\": \"A00\",\n \"lengthTerrain\": 20,\n \"objects\": [\n  {\"kind\": \"coin\"}\n ]\n}", 5,
                   "missing 'z'"},
        BadSegment{"{\n \"codeTerrain\": \"B07\",\n \"objects\": []\n}", 2, "differs from the file name"},
        BadSegment{"{\n \"codeTerrain\": \"A00\",\n \"percentRan\": 140,\n \"objects\": []\n}", 3, "0..100"}));

TEST_F(CatalogueFolder, UnknownLookInScenesNamesItsLine) {
    writeAll(kSegment);
    // Replaces the valid scenes.json from writeAll. The scene that asks for "port" is on the
    // fourth line, while "looks" defines just "city".
    write("scenes.json", "{\n \"looks\": {\"city\": {\"buildings\": [\"#808080\"]}},\n \"scenes\": [\n"
                         "  {\"name\": \"x\", \"look\": \"port\", \"codes\": [\"A00\"]}\n ]\n}");
    CatalogueLoad load = LoadTrackCatalogue(dir.path());
    ASSERT_EQ(load.errors.size(), 1u);
    EXPECT_NE(load.errors.front().find("scenes.json:4: unknown look 'port'"), std::string::npos) << load.errors.front();
}

TEST_F(CatalogueFolder, MissingFileIsReported) {
    write("scenes.json", kScenes);
    CatalogueLoad load = LoadTrackCatalogue(dir.path());
    ASSERT_FALSE(load.ok());
    EXPECT_NE(load.errors.front().find("kinds.json:0: cannot be read"), std::string::npos);
}

}  // namespace
