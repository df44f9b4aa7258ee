#include <gtest/gtest.h>

#include "platform/data/KeyValueFile.h"

using engine::KeyValueFile;

TEST(KeyValueFile, ReadsNamesTextsAndEscapes) {
    KeyValueFile f = KeyValueFile::parse(
        "\xEF\xBB\xBF# comment\n\nmenuOn = On\n  spaced\t=  a = b  \r\nbreak = one\\ntwo \\\\ end\nempty =\n", "t");
    ASSERT_TRUE(f.ok()) << f.error;
    ASSERT_EQ(f.lines.size(), 4u);
    EXPECT_EQ(f.lines[0].key, "menuOn");
    EXPECT_EQ(f.lines[0].value, "On");
    EXPECT_EQ(f.lines[0].line, 3);
    EXPECT_EQ(f.lines[1].key, "spaced");
    EXPECT_EQ(f.lines[1].value, "a = b");
    EXPECT_EQ(f.lines[2].value, "one\ntwo \\ end");
    EXPECT_EQ(f.lines[3].value, "");
}

TEST(KeyValueFile, DamagedTextIsRefusedWithItsLine) {
    struct Case { const char* text; const char* where; };
    for (Case c : {Case{"a = 1\nno equals sign\n", "t:2:"}, Case{"= nameless\n", "t:1:"},
                   Case{"a = bad \\q escape\n", "t:1:"}, Case{"a = trailing \\", "t:1:"},
                   Case{"a = 1\nb = \xC3\x28\n", "t:2:"}, Case{"a = \xED\xA0\x80\n", "t:1:"}}) {
        KeyValueFile f = KeyValueFile::parse(c.text, "t");
        EXPECT_FALSE(f.ok()) << c.text;
        EXPECT_EQ(f.error.rfind(c.where, 0), 0u) << f.error;
        EXPECT_TRUE(f.lines.empty());
    }
    EXPECT_FALSE(KeyValueFile::load("/nonexistent/file.txt").ok());
}
