#pragma once
// One post as a record of the post log. Each record is framed: a marker, its
// length with a checksum of its own, and a checksum of the fields, so that a
// damaged record is found, skipped and the next whole one read again; a record
// cut short by a crash reads as damage at the end. Little-endian throughout.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ScoreStore.h"

namespace scoreserver {

struct LoggedPost {
    uint64_t seq = 0;  // numbers rise by one per post, across restarts
    const ScoreTable* table = nullptr;
    PlayerPost post;
};

void appendRecord(std::string& out, const LoggedPost& p);

// Bytes of a segment that held no readable record.
struct Damage {
    size_t offset = 0;
    size_t bytes = 0;
};

struct SegmentRead {
    std::vector<LoggedPost> posts;  // every whole record, in file order
    std::vector<Damage> damage;
    size_t unknownTables = 0;  // whole records for a table this server has not
};

// The framed format written now.
SegmentRead readSegment(std::string_view bytes);
// The format of earlier servers (length, checksum, fields; no marker): read up to
// the first damaged record, which leaves the rest of the file unread.
SegmentRead readUnframedSegment(std::string_view bytes);

}  // namespace scoreserver
