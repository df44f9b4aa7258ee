#include <gtest/gtest.h>

#include "Utf8.h"

using namespace scoreserver;

struct Utf8Case {
    std::string bytes;
    bool valid;
};
class Utf8Validity : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, MatchesWhatPostgresqlAccepts) {
    EXPECT_EQ(validUtf8(GetParam().bytes), GetParam().valid);
    EXPECT_TRUE(validUtf8(withoutBrokenUtf8(GetParam().bytes)));
}

INSTANTIATE_TEST_SUITE_P(Sequences, Utf8Validity, ::testing::Values(
    Utf8Case{"plain", true}, Utf8Case{"\xC3\xA9", true}, Utf8Case{"\xE2\x82\xAC", true},
    Utf8Case{"\xF0\x9F\x98\x80", true}, Utf8Case{"\xED\x9F\xBF", true} /* U+D7FF */,
    Utf8Case{"\xEE\x80\x80", true} /* U+E000 */, Utf8Case{"\xF4\x8F\xBF\xBF", true} /* U+10FFFF */,
    Utf8Case{"\xED\xA0\x80", false} /* a surrogate */, Utf8Case{"\xED\xBF\xBF", false},
    Utf8Case{"\xC0\x80", false} /* overlong NUL */, Utf8Case{"\xC1\xBF", false},
    Utf8Case{"\xE0\x80\x80", false}, Utf8Case{"\xE0\x9F\xBF", false}, Utf8Case{"\xF0\x80\x80\x80", false},
    Utf8Case{"\xF0\x8F\xBF\xBF", false}, Utf8Case{"\xF4\x90\x80\x80", false} /* above U+10FFFF */,
    Utf8Case{"\xF5\x80\x80\x80", false}, Utf8Case{"\x80", false}, Utf8Case{"\xE2\x82", false},
    Utf8Case{"a\xE2\x82(", false}, Utf8Case{"\xFF", false}));

TEST(Utf8, BrokenSequencesAreDroppedAndTheRestKept) {
    EXPECT_EQ(withoutBrokenUtf8("a\xED\xA0\x80" "b\xC3\xA9\xC0\x80!"), "ab\xC3\xA9!");
}
