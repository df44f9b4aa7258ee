/*
 * Parses small key = value texts and checks that good lines are kept with their line numbers while
 * damaged ones are reported.
 */
#include <gtest/gtest.h>

#include "platform/data/KeyValueFile.h"

using engine::KeyValueFile;

TEST(KeyValueFile, ReadsNamesTextsAndEscapes) {
    // The text starts with a UTF-8 byte order mark, which must not become part of the first line.
    KeyValueFile f = KeyValueFile::parse(
        "\xEF\xBB\xBF# comment\n\nmenuOn = On\n  spaced\t=  a = b  \r\nbreak = one\\ntwo \\\\ end\nempty =\n", "t");
    ASSERT_TRUE(f.ok()) << f.errors.size();
    ASSERT_EQ(f.lines.size(), 4u);
    EXPECT_EQ(f.lines[0].key, "menuOn");
    EXPECT_EQ(f.lines[0].value, "On");
    EXPECT_EQ(f.lines[0].line, 3);
    EXPECT_EQ(f.lines[1].key, "spaced");
    // Only the first equals sign separates; later ones belong to the value, and outer blanks and
    // the carriage return are trimmed.
    EXPECT_EQ(f.lines[1].value, "a = b");
    EXPECT_EQ(f.lines[2].value, "one\ntwo \\ end");
    EXPECT_EQ(f.lines[3].value, "");
}

TEST(KeyValueFile, DamagedLinesAreLeftOutAndReportedWithTheirNumber) {
    struct Case { const char* bad; };
    // The last two are invalid UTF-8: a broken two-byte sequence and an encoded surrogate.
    for (Case c : {Case{"no equals sign"}, Case{"= nameless"}, Case{"x = bad \\q escape"}, Case{"x = trailing \\"},
                   Case{"x = \xC3\x28"}, Case{"x = \xED\xA0\x80"}}) {
        KeyValueFile f = KeyValueFile::parse(std::string("a = 1\n") + c.bad + "\nb = 2\n", "t");
        EXPECT_FALSE(f.ok()) << c.bad;
        ASSERT_EQ(f.errors.size(), 1u) << c.bad;
        EXPECT_EQ(f.errors[0].rfind("t:2:", 0), 0u) << f.errors[0];
        ASSERT_EQ(f.lines.size(), 2u) << "the good lines around it stay";
        EXPECT_EQ(f.lines[1].line, 3);
    }
    // A file that cannot be opened is told apart from a damaged one by readable.
    KeyValueFile missing = KeyValueFile::load("/nonexistent/file.txt");
    EXPECT_FALSE(missing.readable);
    EXPECT_FALSE(missing.ok());
}
