/*
 * Turns posts into checksummed binary records and back. appendRecord() builds the payload first,
 * since the header needs its length and checksum. readRecord() tests the header and the checksum
 * before it decodes the fields through Reader, in the order they were written. A change to that
 * order or to a field's width must be made on both sides.
 */
#include "PostRecord.h"

#include <limits>

namespace scoreserver {

namespace {
constexpr size_t kHeaderBytes = 8;           // payload length, checksum
constexpr uint32_t kMaxPayload = 1u << 20;  // far above any post: a larger length is damage

uint32_t checksum(std::string_view bytes) {  // FNV-1a: enough to catch a torn or damaged record
    uint32_t h = 2166136261u;
    for (unsigned char c : bytes) h = (h ^ c) * 16777619u;
    return h;
}

// Lowest byte first: 258 in 2 bytes becomes 02 01.
void putInt(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

void putText(std::string& out, std::string_view s) {
    // The length prefix has 2 bytes, so longer text is cut to 65535 bytes.
    size_t n = std::min<size_t>(s.size(), std::numeric_limits<uint16_t>::max());
    putInt(out, n, 2);
    out.append(s.substr(0, n));
}

class Reader {
public:
    explicit Reader(std::string_view in) : in_(in) {}
    uint64_t integer(int bytes) {
        if (in_.size() < static_cast<size_t>(bytes)) return fail();
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(static_cast<unsigned char>(in_[i])) << (8 * i);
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
    // Bytes left over count as failure too, so a payload must match the field layout exactly.
    bool ok() const { return ok_ && in_.empty(); }

private:
    // Emptying the input makes later reads yield 0 or empty text, so a caller can read every field
    // and check ok() once at the end.
    uint64_t fail() {
        ok_ = false;
        in_ = {};
        return 0;
    }
    std::string_view in_;
    bool ok_ = true;
};
}  // namespace

void appendRecord(std::string& out, const LoggedPost& p) {
    std::string payload;
    putInt(payload, p.seq, 8);
    putText(payload, p.table->key);
    for (const std::string* s : {&p.post.idHash, &p.post.name, &p.post.avatar, &p.post.country}) putText(payload, *s);
    for (int64_t v : {p.post.score, p.post.win, p.post.lose, p.post.fail, p.post.time})
        putInt(payload, static_cast<uint64_t>(v), 8);
    putInt(out, payload.size(), 4);
    putInt(out, checksum(payload), 4);
    out += payload;
}

RecordRead readRecord(std::string_view in) {
    Reader header(in.substr(0, kHeaderBytes));
    uint64_t length = header.integer(4);
    uint64_t sum = header.integer(4);
    if (!header.ok() || length > kMaxPayload || in.size() < kHeaderBytes + length) return {};
    std::string_view payload = in.substr(kHeaderBytes, length);
    // Eight zero bytes give length 0 and checksum 0, but the checksum of an empty payload is
    // 2166136261, so a zero-filled end is refused.
    if (checksum(payload) != sum) return {};
    Reader r(payload);
    LoggedPost p;
    p.seq = r.integer(8);
    std::string key = r.text();
    p.post.idHash = r.text();
    p.post.name = r.text();
    p.post.avatar = r.text();
    p.post.country = r.text();
    for (int64_t* v : {&p.post.score, &p.post.win, &p.post.lose, &p.post.fail, &p.post.time})
        *v = static_cast<int64_t>(r.integer(8));
    if (!r.ok()) return {};
    const size_t bytes = kHeaderBytes + length;
    p.table = findScoreTable(key);
    // Unlike the refusals above, this sets the byte count, so a caller can step over the record
    // and read on.
    if (!p.table) return {std::nullopt, bytes, true};
    return {std::move(p), bytes, false};
}

}  // namespace scoreserver
