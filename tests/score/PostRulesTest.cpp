/*
 * Feeds form bodies through the parser and the post rules as one step and checks what comes out: a
 * post with its table, or a problem text. Each refusal case starts from one valid body and changes
 * a single field, so only that field can be the cause. Names are tested apart from the body,
 * because they are repaired where other fields are refused.
 */
#include <gtest/gtest.h>

#include "FormBody.h"
#include "PostRules.h"

using namespace scoreserver;

namespace {
const IdHasher kHasher("test-key-of-sixteen-bytes");

// Builds a valid body with one field's value replaced. The value goes in as given, so a caller
// must write it form-encoded, such as %27 for a quote. The default empty field name matches
// nothing and leaves the body valid.
std::string goodBody(const std::string& field = "", const std::string& value = "") {
    std::vector<std::pair<std::string, std::string>> f = {
        {"table", "useQuindle"}, {"idUser", "device-1"}, {"name", "Ann"}, {"avatar", "Null"}, {"score", "120"},
        {"country", "DE"},       {"win", "1"},           {"lose", "2"},   {"fail", "0"}};
    std::string body;
    for (auto& [k, v] : f) {
        if (!body.empty()) body += '&';
        body += k + "=" + (k == field ? value : v);
    }
    return body;
}

// A body that does not parse comes back in the same shape as one the rules refuse, so tests need
// not tell the two apart.
PostCheck check(const std::string& body) {
    auto form = FormBody::parse(body, 256);
    if (!form) return {std::nullopt, "malformed"};
    return checkPost(*form, PostLimits{}, kHasher, 1000);
}
}  // namespace

TEST(PostRules, AcceptsTheGamesPostAndNeverKeepsTheDeviceId) {
    PostCheck c = check(goodBody());
    ASSERT_TRUE(c.post) << c.problem;
    const PlayerPost& p = c.post->post;
    EXPECT_EQ(c.post->table->name, "players_quindle");
    EXPECT_EQ(p.idHash.size(), 64u);
    EXPECT_EQ(p.idHash.find("device-1"), std::string::npos);
    // HMAC-SHA-256 of the id under the key: stored players are found again only while this holds.
    EXPECT_EQ(p.idHash, "de6f43bc0405aa6e5365240a04af3059f7bd18704d58866a6ce06f235702b924");
    // The same id under another key gives another hash, so a changed key would cut players off
    // from their stored rows.
    EXPECT_NE(p.idHash, IdHasher("another-key-sixteen").hash("device-1"));
    EXPECT_EQ(p.name, "Ann");
    EXPECT_EQ(p.score, 120);
    EXPECT_EQ(p.win + p.lose + p.fail, 3);
}

struct BadPost {
    const char* field;
    const char* value;
};
class RefusedPost : public ::testing::TestWithParam<BadPost> {};

TEST_P(RefusedPost, IsRefusedWhole) {
    PostCheck c = check(goodBody(GetParam().field, GetParam().value));
    EXPECT_FALSE(c.post);
    EXPECT_FALSE(c.problem.empty());
}

// The table must be named by its public key, not by its database name. %ED%A0%80 is a UTF-16
// surrogate, which UTF-8 does not allow. 2147483648 is one more than a signed 32-bit number holds,
// and the score of twenty nines does not fit in 64 bits either.
INSTANTIATE_TEST_SUITE_P(Fields, RefusedPost, ::testing::Values(
    BadPost{"table", "players_quindle"}, BadPost{"table", "useQuindle%27%3B+DROP+TABLE+players_quindle%3B--"},
    BadPost{"table", ""}, BadPost{"idUser", ""}, BadPost{"idUser", "Null"},
    BadPost{"avatar", "javascript:alert(1)"}, BadPost{"avatar", "ftp://x/a.png"}, BadPost{"avatar", "http://a/b%3Bc"},
    BadPost{"avatar", "http://a/b+c"}, BadPost{"avatar", "null"}, BadPost{"avatar", "http://"},
    BadPost{"avatar", "http://a/%C3%A9.png"}, BadPost{"avatar", "http://a/%ED%A0%80"}, BadPost{"avatar", "http://a/%7F"},
    BadPost{"country", "de"}, BadPost{"country", "DEU"}, BadPost{"country", "D"}, BadPost{"country", ""},
    BadPost{"country", "NULL"}, BadPost{"country", "D%27"},
    BadPost{"score", "-1"}, BadPost{"score", "1e9"}, BadPost{"score", "12.5"}, BadPost{"score", ""},
    BadPost{"score", "2000000001"}, BadPost{"score", "1+OR+1%3D1"}, BadPost{"score", "99999999999999999999"},
    BadPost{"win", "-3"}, BadPost{"win", "2147483648"}, BadPost{"lose", "x"}, BadPost{"fail", ""}));

TEST(PostRules, MissingFieldsAndBrokenBodiesAreRefused) {
    for (const char* field : {"table", "idUser", "name", "avatar", "score", "country", "win", "lose", "fail"}) {
        std::string body = goodBody();
        size_t at = body.find(std::string(field) + "=");
        size_t end = body.find('&', at);
        // Takes the & after the field along, so "score=120&" goes as a whole; the last field has
        // none and is erased to the end.
        body.erase(at, end == std::string::npos ? std::string::npos : end - at + 1);
        EXPECT_FALSE(check(body).post) << field;
    }
    EXPECT_FALSE(check(goodBody() + "&score=5").post);   // a field twice
    EXPECT_FALSE(check(goodBody("name", "%G1")).post);   // a bad escape
    EXPECT_FALSE(check(goodBody("name", std::string(300, 'a'))).post);  // over the field limit
}

TEST(PostRules, ResultsAreCappedNotRefused) {
    // 5000 is well formed and only too large for one post, so it is cut to the limit, unlike the
    // malformed counts refused above.
    PostCheck c = check(goodBody("win", "5000"));
    ASSERT_TRUE(c.post);
    EXPECT_EQ(c.post->post.win, PostLimits{}.maxResultDelta);
}

struct NameCase {
    std::string in;
    std::string out;
};
class CleanName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CleanName, KeepsOnlyWhatAListRowCanCarry) { EXPECT_EQ(cleanName(GetParam().in, 24), GetParam().out); }

// Semicolons and control characters go first and the limit of 24 applies to what is left, which is
// why the long name ends in "play". The broken byte runs are a surrogate, overlong forms and a
// code point above U+10FFFF; after the stray \xC3 the bracket is kept. A name with nothing left
// becomes "No name".
INSTANTIATE_TEST_SUITE_P(Names, CleanName, ::testing::Values(
    NameCase{"Ann", "Ann"}, NameCase{"A;nn", "Ann"}, NameCase{"A\r\nnn", "Ann"}, NameCase{"A\tn\x01n\x7f", "Ann"},
    NameCase{"Robert'); DROP TABLE players_quindle;--", "Robert') DROP TABLE play"},
    NameCase{"Zo\xC3\xAB", "Zo\xC3\xAB"}, NameCase{"s\xED\xA0\x80ur", "sur"}, NameCase{"o\xC0\xAFv\xE0\x80\xAF", "ov"},
    NameCase{"hi\xF4\x90\x80\x80gh", "high"}, NameCase{"bad\xC3(\xFF", "bad("}, NameCase{"\xC2\x85x", "x"},
    NameCase{"  spaced  ", "spaced"}, NameCase{";;;", "No name"}, NameCase{"", "No name"},
    NameCase{std::string(30, 'x'), std::string(24, 'x')},
    NameCase{"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"}));
