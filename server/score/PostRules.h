#pragma once
// What a score post may contain, and how its fields are cleaned. Every field
// is checked before anything is stored; a post that breaks a rule is refused
// whole, with the rule it broke for the log (never the field's value).
#include <optional>
#include <string>
#include <string_view>

#include "FormBody.h"
#include "IdHasher.h"
#include "ScoreStore.h"

namespace scoreserver {

struct PostLimits {
    int nameMaxChars = 24;
    int64_t maxScore = 2'000'000'000;
    int64_t maxResultDelta = 100;
    size_t maxAvatarBytes = 256;
};

struct CheckedPost {
    const ScoreTable* table = nullptr;
    PlayerPost post;
};

struct PostCheck {
    std::optional<CheckedPost> post;
    std::string problem;  // when refused: which rule, e.g. "country is not two upper-case letters"
};

PostCheck checkPost(const FormBody& form, const PostLimits& limits, const IdHasher& hasher, int64_t now);

// The display name without ";", CR, LF, other control characters or broken
// UTF-8, cut to `maxChars` characters; "No name" when nothing is left.
std::string cleanName(std::string_view name, int maxChars);
// "Null", or an http/https address of printable ASCII without spaces or ";".
bool acceptableAvatar(std::string_view avatar, size_t maxBytes);
// "Null" or two upper-case ASCII letters.
bool acceptableCountry(std::string_view country);
// 1 to 18 ASCII digits.
std::optional<int64_t> parseCount(std::string_view text);

}  // namespace scoreserver
