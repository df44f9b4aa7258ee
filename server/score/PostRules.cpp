/*
 * Turns a parsed form into a post ready to store, or into the first rule it breaks. checkPost
 * collects the nine fields in kFields order, checks them one after another, and builds the post
 * with a hashed id and a cleaned name. An install-key proof, which a post may leave out, is
 * checked last and over the values as received, not the cleaned ones. Nothing is kept between
 * calls.
 */
#include "PostRules.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "PostProof.h"
#include "Utf8.h"

namespace scoreserver {

namespace {
// The order matters twice: checkPost reads the values by index (0 table, 4 score, 6 to 8 the
// counts), and checkProof rebuilds the signed message in this order. Moving an entry breaks both.
constexpr std::array<const char*, 9> kFields = {"table", "idUser", "name",  "avatar", "score",
                                                "country", "win", "lose", "fail"};

// Expects one whole, non-empty UTF-8 sequence, as cleanName cuts them; seq[0] is read without a
// size test.
bool controlCharacter(std::string_view seq) {
    auto c0 = static_cast<unsigned char>(seq[0]);
    if (seq.size() == 1) return c0 < 0x20 || c0 == 0x7F;
    return seq.size() == 2 && c0 == 0xC2 && static_cast<unsigned char>(seq[1]) < 0xA0;  // U+0080..U+009F
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() > prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

PostCheck refuse(std::string problem) { return {std::nullopt, std::move(problem)}; }

// The install key, counter and proof of a keyed post (all three or none), or why they are refused.
std::string checkProof(const FormBody& form, std::span<const std::string_view> fields, PlayerPost& post) {
    auto key = form.find("key"), counter = form.find("counter"), proof = form.find("proof");
    // A post without any of the three is accepted as unkeyed, and installKey and counter keep
    // their defaults.
    if (!key && !counter && !proof) return "";
    if (!key || !counter || !proof) return "key, counter and proof come together";
    std::optional<int64_t> n = parseCount(*counter);
    if (!n || *n < 1) return "counter is not a whole number from 1";
    if (!isHex(*key, 64)) return "key is not 64 hex digits";
    std::vector<std::string_view> signedValues(fields.begin(), fields.end());
    // The counter is signed as the text received, behind the nine fields; "07" and "7" give the
    // same number but different messages.
    signedValues.push_back(*counter);
    if (!validProof(*key, postProofMessage(signedValues), *proof)) return "proof does not match the post and key";
    post.installKey.clear();
    // Hex digits may come in either case; one spelling is kept so that the same key compares equal
    // later.
    for (char c : *key) post.installKey += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    post.counter = *n;
    return "";
}
}  // namespace

std::string cleanName(std::string_view name, int maxChars) {
    std::string out;
    int chars = 0;
    for (size_t i = 0; i < name.size() && chars < maxChars;) {
        size_t n = utf8SequenceLength(name, i);
        // A length of 0 marks a byte that starts no valid sequence. Skipping just that byte lets
        // the next whole character be found.
        if (n == 0) {
            ++i;
            continue;
        }
        std::string_view seq = name.substr(i, n);
        i += n;
        // Dropped characters do not count towards maxChars: "a;b" with a limit of 2 gives "ab".
        if (seq == ";" || controlCharacter(seq)) continue;
        out += seq;
        ++chars;
    }
    size_t first = out.find_first_not_of(' ');
    // Covers both an empty result and one of spaces only. It must come before the erase calls, as
    // erasing from npos would throw.
    if (first == std::string::npos) return "No name";
    out.erase(0, first);
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

bool acceptableAvatar(std::string_view avatar, size_t maxBytes) {
    if (avatar == "Null") return true;
    if (avatar.size() > maxBytes) return false;
    if (!startsWithNoCase(avatar, "http://") && !startsWithNoCase(avatar, "https://")) return false;
    return std::all_of(avatar.begin(), avatar.end(), [](char ch) {
        // Printable ASCII only: an address with other bytes is percent-encoded by any honest client.
        auto c = static_cast<unsigned char>(ch);
        return c > 0x20 && c < 0x7F && c != ';';
    });
}

bool acceptableCountry(std::string_view country) {
    return country == "Null" ||
           (country.size() == 2 && std::all_of(country.begin(), country.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// The cap of 18 digits keeps the sum below 10^18, well inside int64_t, so the loop needs no
// overflow test. Signs and spaces are refused; leading zeros are allowed.
std::optional<int64_t> parseCount(std::string_view text) {
    if (text.empty() || text.size() > 18) return std::nullopt;
    int64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

PostCheck checkPost(const FormBody& form, const PostLimits& limits, const IdHasher& hasher, int64_t now) {
    std::array<std::string_view, kFields.size()> f;
    // Only absence is caught here. An empty value passes on to the checks below, where an empty
    // name, for one, becomes "No name".
    for (size_t i = 0; i < kFields.size(); ++i) {
        auto v = form.find(kFields[i]);
        if (!v) return refuse(std::string(kFields[i]) + " is missing");
        f[i] = *v;
    }
    const ScoreTable* table = findScoreTable(f[0]);
    if (!table) return refuse("table is not a known table");
    if (f[1].empty() || f[1] == "Null") return refuse("idUser is empty");
    if (!acceptableAvatar(f[3], limits.maxAvatarBytes)) return refuse("avatar is neither Null nor an http/https address");
    if (!acceptableCountry(f[5])) return refuse("country is neither Null nor two upper-case letters");
    std::optional<int64_t> score = parseCount(f[4]);
    if (!score || *score > limits.maxScore) return refuse("score is not a whole number from 0 to maxScore");
    CheckedPost c{table, {hasher.hash(f[1]), cleanName(f[2], limits.nameMaxChars), std::string(f[3]),
                          std::string(f[5]), *score, 0, 0, 0, now}};
    // Same order as kFields[6] to kFields[8], so index i picks both the input and its target.
    int64_t* results[] = {&c.post.win, &c.post.lose, &c.post.fail};
    for (size_t i = 0; i < 3; ++i) {
        std::optional<int64_t> n = parseCount(f[6 + i]);
        // Two limits apply: above kMaxTotal the whole post is refused, above maxResultDelta the
        // count is only cut. With the default of 100, a win count of 250 is stored as 100.
        if (!n || *n > ScoreStore::kMaxTotal) return refuse(std::string(kFields[6 + i]) + " is not a 32-bit count");
        // A client that was offline for long may carry many results; it is
        // answered "Done" with the excess dropped rather than refused forever.
        *results[i] = std::min(*n, limits.maxResultDelta);
    }
    if (std::string problem = checkProof(form, f, c.post); !problem.empty()) return refuse(std::move(problem));
    return {std::move(c), {}};
}

}  // namespace scoreserver
