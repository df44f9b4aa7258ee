#pragma once
// One post as a record of the post log: a length, a checksum and the fields,
// little-endian. A record cut short by a crash, or damaged, reads as nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ScoreStore.h"

namespace scoreserver {

struct LoggedPost {
    uint64_t seq = 0;  // numbers rise by one per post, across restarts
    const ScoreTable* table = nullptr;
    PlayerPost post;
};

void appendRecord(std::string& out, const LoggedPost& p);

struct RecordRead {
    std::optional<LoggedPost> post;  // nothing: no whole, valid record at the start
    size_t bytes = 0;                // what the record took
    bool unknownTable = false;       // whole and valid, but for a table this server has not
};
RecordRead readRecord(std::string_view in);

}  // namespace scoreserver
