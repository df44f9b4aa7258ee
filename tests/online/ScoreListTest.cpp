/*
 * Feeds whole reply texts to ParseScoreList and compares the status, the rows and whether the
 * result may replace the list on show. There are three outcomes: no list, a complete list, and a
 * stopped one that keeps the rows read before the bad line. Only a complete list replaces the old
 * one.
 */
#include <gtest/gtest.h>

#include "online/ScoreList.h"

namespace {
struct ListCase {
    std::string reply;
    ScoreList::Status status;
    std::vector<std::string> rows;  // "rank:name|avatar|value", then "|tag" when the row has one
    ScoreValue value = ScoreValue::AsIs;
};

// The tag is added only when there is one, so an expected row without a fourth part also states
// that its tag is empty.
std::vector<std::string> describe(const ScoreList& list) {
    std::vector<std::string> out;
    for (const ScoreRow& r : list.rows)
        out.push_back(std::to_string(r.rank) + ":" + r.name + "|" + r.avatar + "|" + r.value + (r.tag.empty() ? "" : "|" + r.tag));
    return out;
}

class ParseScoreListTest : public ::testing::TestWithParam<ListCase> {};
}  // namespace

TEST_P(ParseScoreListTest, ReadsRowsAsTheServerSentThem) {
    ScoreList list = ParseScoreList(GetParam().reply, GetParam().value);
    EXPECT_EQ(list.status, GetParam().status);
    EXPECT_EQ(describe(list), GetParam().rows);
    EXPECT_EQ(list.replacesList(), GetParam().status == ScoreList::Status::Complete);
}

using S = ScoreList::Status;
// The rank is the line number, so a blank line leaves a gap: Ann 1, Bob 3. A missing field stops
// the reading, while a value such as x1 does so only with Decimal, as does a trailing carriage
// return. A fourth field counts as a tag when it is 32 lower-case hex digits; upper case or 31
// digits lose the tag but keep the row.
INSTANTIATE_TEST_SUITE_P(Replies, ParseScoreListTest, ::testing::Values(
    ListCase{"null", S::NoList, {}}, ListCase{"", S::NoList, {}},
    ListCase{"NULL", S::Stopped, {}},
    ListCase{"Ann;Null;300\nBob;http://a/b.png;120", S::Complete, {"1:Ann|Null|300", "2:Bob|http://a/b.png|120"}},
    ListCase{"Ann;Null;300\n", S::Complete, {"1:Ann|Null|300"}},
    ListCase{"Ann;Null;300\n\nBob;Null;1", S::Complete, {"1:Ann|Null|300", "3:Bob|Null|1"}},
    ListCase{"\nAnn;Null;300", S::Complete, {"2:Ann|Null|300"}},
    ListCase{"Ann;Null;300\r\nBob;Null;1\r", S::Complete, {"1:Ann|Null|300\r", "2:Bob|Null|1\r"}},
    ListCase{"Ann;Null;300;extra\nBob;Null;1", S::Complete, {"1:Ann|Null|300", "2:Bob|Null|1"}},
    ListCase{"Ann;Null;300\nBob;Null\nCid;Null;5", S::Stopped, {"1:Ann|Null|300"}},
    ListCase{"Ann;Null;x1\nBob;Null;1", S::Complete, {"1:Ann|Null|x1", "2:Bob|Null|1"}},
    ListCase{"Ann;Null;300\nBob;Null;x1", S::Stopped, {"1:Ann|Null|300"}, ScoreValue::Decimal},
    ListCase{"Ann;Null;300\r\n", S::Stopped, {}, ScoreValue::Decimal},
    ListCase{"<html><body>502 Bad Gateway</body></html>", S::Stopped, {}},
    ListCase{"Ann;Null;300;0123456789abcdef0123456789abcdef\nBob;Null;1;0123456789ABCDEF0123456789ABCDEF",
             S::Complete, {"1:Ann|Null|300|0123456789abcdef0123456789abcdef", "2:Bob|Null|1"}},
    ListCase{"Ann;Null;300;0123456789abcdef0123456789abcde;more", S::Complete, {"1:Ann|Null|300"}}));
