/*
 * Turns a top-list reply into ranked rows. ParseScoreList walks the lines, splits each at its
 * semicolons and stops at the first row it cannot use. The rows before that one are kept, and the
 * status tells the owner whether the list was read to its end.
 */
#include "online/ScoreList.h"

#include <algorithm>

namespace {
std::vector<std::string_view> splitFields(std::string_view row) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t semi = row.find(';', start);
        fields.push_back(row.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start));
        if (semi == std::string_view::npos) return fields;
        start = semi + 1;
    }
}
}  // namespace

bool IsDecimalScore(std::string_view text) {
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsPlayerTag(std::string_view text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

ScoreList ParseScoreList(std::string_view text, ScoreValue value) {
    ScoreList list;
    if (text.empty() || text == "null") return list;
    list.status = ScoreList::Status::Complete;
    int position = 0;
    size_t start = 0;
    // The `<=` admits the empty line after a final LF, which is skipped like other empty lines.
    while (start <= text.size()) {
        size_t lf = text.find('\n', start);
        std::string_view row = text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        // Counted before the empty check: in "a;x;5", an empty line, "b;x;4", the second player
        // gets rank 3.
        ++position;
        if (!row.empty()) {
            std::vector<std::string_view> f = splitFields(row);
            if (f.size() < 3 || (value == ScoreValue::Decimal && !IsDecimalScore(f[2]))) {
                list.status = ScoreList::Status::Stopped;
                list.stoppedAt = position;
                return list;
            }
            // A malformed fourth field only loses the tag; the row itself stays.
            const std::string_view tag = f.size() > 3 && IsPlayerTag(f[3]) ? f[3] : std::string_view();
            list.rows.push_back({std::string(f[0]), std::string(f[1]), std::string(f[2]), position, std::string(tag)});
        }
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return list;
}
