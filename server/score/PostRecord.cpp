/*
 * Turns logged posts into bytes and back, in a framed form that is written and read and an older
 * unframed form that is only read. A payload parser shared by both checks the fields; the framed
 * reader can step over damage and go on, while the unframed one stops there. Both report whole
 * records, records for unknown tables, and the damaged byte ranges.
 */
#include "PostRecord.h"

#include <array>
#include <cstring>
#include <limits>

namespace scoreserver {

namespace {
// Marker, length, length check, fields check.
constexpr std::array<char, 4> kMarker = {'\xF1', 'q', 'p', 'r'};
// Four parts of 4 bytes each.
constexpr size_t kFramedHeaderBytes = 16;
constexpr size_t kUnframedHeaderBytes = 8;  // length, FNV-1a of the fields
constexpr uint32_t kMaxPayload = 1u << 20;  // far above any post: a larger length is damage

uint32_t crc32(std::string_view bytes) {
    // Built on the first call; C++ makes that initialisation safe between threads.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t fnv1a(std::string_view bytes) {
    uint32_t h = 2166136261u;
    for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
    return h;
}

// Lowest byte first, whatever the machine: 258 in 2 bytes becomes 02 01.
void putInt(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void putText(std::string& out, std::string_view s) {
    // The length has 2 bytes, so a text is cut at 65535 bytes to keep length and content in step.
    size_t n = std::min<size_t>(s.size(), std::numeric_limits<uint16_t>::max());
    putInt(out, n, 2);
    out.append(s.substr(0, n));
}

uint64_t getInt(std::string_view in, int bytes) {
    uint64_t v = 0;
    // The cast to unsigned char matters: a byte such as 0xF1 could otherwise be negative and set
    // all the higher bits.
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(in[i])) << (8 * i);
    return v;
}

// Reads fields in order from a payload. After the first short read the rest is dropped and ok()
// stays false, so the caller can read all the fields and check once at the end.
class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    uint64_t integer(int bytes) {
        if (in_.size() < static_cast<size_t>(bytes)) return fail();
        uint64_t v = getInt(in_, bytes);
        in_.remove_prefix(bytes);
        return v;
    }
    std::string text() {
        size_t n = integer(2);
        if (in_.size() < n) return fail(), std::string();
        std::string s(in_.substr(0, n));
        in_.remove_prefix(n);
        return s;
    }
    // Bytes left over are an error too, as they mean the payload has another layout.
    bool ok() const { return ok_ && in_.empty(); }

private:
    uint64_t fail() {
        ok_ = false;
        in_ = {};
        return 0;
    }
    std::string_view in_;
    bool ok_ = true;
};

// The order and widths of the fields must match parsePayload(), and a change makes logs already on
// disk unreadable.
std::string payloadOf(const LoggedPost& p, bool withKey) {
    std::string payload;
    putInt(payload, p.seq, 8);
    putText(payload, p.table->key);
    for (const std::string* s : {&p.post.idHash, &p.post.name, &p.post.avatar, &p.post.country}) putText(payload, *s);
    // Negative values survive the trip through uint64_t and come back the same.
    for (int64_t v : {p.post.score, p.post.win, p.post.lose, p.post.fail, p.post.time})
        putInt(payload, static_cast<uint64_t>(v), 8);
    if (withKey) {
        putText(payload, p.post.installKey);
        putInt(payload, static_cast<uint64_t>(p.post.counter), 8);
    }
    return payload;
}

enum class Parsed { Post, UnknownTable, Bad };

// The fields of p mean something only when the result is not Bad. Without a key, installKey and
// counter keep the values they had.
Parsed parsePayload(std::string_view payload, bool withKey, LoggedPost& p) {
    Reader r(payload);
    p.seq = r.integer(8);
    std::string key = r.text();
    for (std::string* s : {&p.post.idHash, &p.post.name, &p.post.avatar, &p.post.country}) *s = r.text();
    for (int64_t* v : {&p.post.score, &p.post.win, &p.post.lose, &p.post.fail, &p.post.time})
        *v = static_cast<int64_t>(r.integer(8));
    if (withKey) {
        p.post.installKey = r.text();
        p.post.counter = static_cast<int64_t>(r.integer(8));
    }
    if (!r.ok()) return Parsed::Bad;
    // Looked up only after the layout is known to be good, so a whole record for a table this
    // server does not know is told apart from damage.
    p.table = findScoreTable(key);
    return p.table ? Parsed::Post : Parsed::UnknownTable;
}

struct Record {
    size_t bytes = 0;
    Parsed parsed = Parsed::Bad;
    LoggedPost post;
};

void keep(Record& r, SegmentRead& out) {
    if (r.parsed == Parsed::UnknownTable)
        ++out.unknownTables;
    else
        out.posts.push_back(std::move(r.post));
}

// The framed record at the start of `in`, or nothing when none starts there.
std::optional<Record> framedRecordAt(std::string_view in) {
    if (in.size() < kFramedHeaderBytes || std::memcmp(in.data(), kMarker.data(), kMarker.size()) != 0) return {};
    const uint64_t length = getInt(in.substr(4), 4);
    // The length has its own check, so a damaged one is refused before it is used to find the end
    // of the payload.
    if (crc32(in.substr(4, 4)) != getInt(in.substr(8), 4) || length > kMaxPayload ||
        in.size() < kFramedHeaderBytes + length)
        return {};
    std::string_view payload = in.substr(kFramedHeaderBytes, length);
    if (crc32(payload) != getInt(in.substr(12), 4)) return {};
    Record r;
    r.parsed = parsePayload(payload, true, r.post);
    if (r.parsed == Parsed::Bad) return {};
    // A payload of 60 bytes gives 76, the distance to the next record.
    r.bytes = kFramedHeaderBytes + length;
    return r;
}
}  // namespace

// Appends to `out`, so several records can be gathered there and written to the log together.
void appendRecord(std::string& out, const LoggedPost& p) {
    std::string payload = payloadOf(p, true);
    std::string length;
    putInt(length, payload.size(), 4);
    out.append(kMarker.data(), kMarker.size());
    out += length;
    putInt(out, crc32(length), 4);
    putInt(out, crc32(payload), 4);
    out += payload;
}

// If 10 bad bytes follow a record that ends at 76, damageStart stays at 76 while `at` moves to 86,
// where the next record is found, and the damage noted is offset 76, 10 bytes.
SegmentRead readSegment(std::string_view bytes) {
    SegmentRead out;
    size_t at = 0;
    constexpr size_t kNone = std::string_view::npos;
    size_t damageStart = kNone;
    while (at < bytes.size()) {
        std::optional<Record> r = framedRecordAt(bytes.substr(at));
        if (!r) {  // damage: look on, a byte at a time, for the next whole, valid record
            if (damageStart == kNone) damageStart = at;
            // One byte at a time, because a damaged length cannot tell where the next record
            // starts.
            ++at;
            continue;
        }
        if (damageStart != kNone) out.damage.push_back({damageStart, at - damageStart});
        damageStart = kNone;
        at += r->bytes;
        keep(*r, out);
    }
    // Damage that runs to the end has no record after it to close it, so it is noted here.
    if (damageStart != kNone) out.damage.push_back({damageStart, at - damageStart});
    return out;
}

// These records have no marker to search for, so reading stops at the first bad one and everything
// from there to the end counts as a single damaged range.
SegmentRead readUnframedSegment(std::string_view bytes) {
    SegmentRead out;
    size_t at = 0;
    while (at < bytes.size()) {
        std::string_view in = bytes.substr(at);
        // A rest too short for a header gets a length above the limit, so the next line ends the
        // loop.
        const uint64_t length = in.size() >= kUnframedHeaderBytes ? getInt(in, 4) : kMaxPayload + 1;
        if (length > kMaxPayload || in.size() < kUnframedHeaderBytes + length) break;
        std::string_view payload = in.substr(kUnframedHeaderBytes, length);
        if (fnv1a(payload) != getInt(in.substr(4), 4)) break;
        Record r;
        r.parsed = parsePayload(payload, false, r.post);
        // Leaves before `at` moves, so the bad record is part of the damage.
        if (r.parsed == Parsed::Bad) break;
        keep(r, out);
        at += kUnframedHeaderBytes + length;
    }
    if (at < bytes.size()) out.damage.push_back({at, bytes.size() - at});
    return out;
}

}  // namespace scoreserver
