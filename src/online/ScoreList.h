#pragma once
// A top-list reply: LF-separated rows "name;avatar;value", best first, with
// the player's tag as a fourth field where it was asked for. "null" or an
// empty reply means there is no list. A reply is parsed whole before it
// is used, so an owner can keep its old list when a row turns out bad.
#include <string>
#include <string_view>
#include <vector>

struct ScoreRow {
    std::string name;
    std::string avatar;  // an address or "Null"
    std::string value;   // shown as is
    int rank = 0;        // position in the reply, first row 1; empty lines use one up
    std::string tag;     // the player's tag (a fourth field of 32 hex digits), else ""
};

struct ScoreList {
    enum class Status { NoList, Complete, Stopped };
    Status status = Status::NoList;
    std::vector<ScoreRow> rows;  // when Stopped: the rows before the bad one
    int stoppedAt = 0;           // when Stopped: the bad row's rank

    // Only a fully good reply replaces a list already shown.
    bool replacesList() const { return status == Status::Complete; }
};

enum class ScoreValue {
    AsIs,     // the lists on the pages show field 3 as it came
    Decimal,  // the rival list needs a decimal integer; anything else ends the rows
};

ScoreList ParseScoreList(std::string_view text, ScoreValue value = ScoreValue::AsIs);

// True for 1 to 18 ASCII digits (always within a 64-bit integer).
bool IsDecimalScore(std::string_view text);
// True for a player tag as the server sends it: 32 lower-case hex digits.
bool IsPlayerTag(std::string_view text);
