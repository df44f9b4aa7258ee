/*
 * Turns JSON text into the room server's settings, starting from the struct's defaults and
 * overwriting a field only when its key holds an acceptable value. The file loader only reads the
 * text and hands it to the parser, with the path as the name used in log lines. Each key is judged
 * by itself, so one bad value costs only that setting. Once the numbers are in, the queue limit is
 * checked against the message limit, since either may have come from the file or from the
 * defaults.
 */
#include "RoomServerSettings.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/net/rooms/RoomProtocol.h"

namespace rooms {
namespace {

using nlohmann::json;

// The caller's `max` must fit in T, because the accepted value is narrowed without another check.
// On any refusal `field` keeps what it held.
template <class T>
void readNumber(const json& doc, const char* key, T& field, uint64_t min, uint64_t max, const std::string& origin) {
    if (!doc.contains(key)) return;
    const json& v = doc[key];
    // The type test must come first: get() throws on a string, and a negative number would wrap to
    // a huge one. Negatives and fractions fail it, and so does 120.0, which JSON parses as
    // floating point.
    if (!v.is_number_unsigned() || v.get<uint64_t>() < min || v.get<uint64_t>() > max) {
        engine::logWarn("{}: '{}' must be a whole number from {} to {}; using {}", origin, key, min, max,
                        static_cast<uint64_t>(field));
        return;
    }
    field = static_cast<T>(v.get<uint64_t>());
}

// All or nothing: one bad entry rejects the whole list. An empty array passes and replaces the
// default with an empty list.
void readNames(const json& doc, const char* key, std::vector<std::string>& field, size_t maxCount,
               const std::string& origin) {
    if (!doc.contains(key)) return;
    const json& v = doc[key];
    bool ok = v.is_array() && v.size() <= maxCount;
    for (size_t i = 0; ok && i < v.size(); ++i)
        ok = v[i].is_string() && engine::isValidRoomName(v[i].get<std::string>());
    if (!ok) {
        engine::logWarn("{}: '{}' must be a list of at most {} names of 1 to {} printable bytes; keeping the default",
                        origin, key, maxCount, engine::kMaxRoomNameBytes);
        return;
    }
    field = v.get<std::vector<std::string>>();
}

constexpr uint64_t kU32 = std::numeric_limits<uint32_t>::max();

}  // namespace

RoomServerSettings parseRoomServerSettings(const std::string& text, const std::string& origin) {
    RoomServerSettings s;
    // With exceptions turned off, broken JSON comes back as a discarded value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::logWarn("{}: not a JSON object; using the default settings", origin);
        return s;
    }
    // Keep in step with the reads below: a key read there but absent here would be applied and yet
    // logged as ignored.
    static const char* const kKnown[] = {"maxPeers", "maxRooms", "maxPlayersPerRoom", "maxMessageBytes",
                                         "messagesPerSecond", "messageBurst", "peerTimeoutMs", "helloTimeoutMs",
                                         "maxObjectsPerPlayer", "statsIntervalSeconds", "maxQueuedBytesPerPeer",
                                         "slowPeerGraceMs", "maxPeersPerAddress", "maxRoomsPerAddress",
                                         "activeMasterMs", "idleWaitingRoomMs", "allowedTemplates",
                                         "applicationIds"};
    for (const auto& [key, value] : doc.items()) {
        bool known = false;
        for (const char* k : kKnown) known |= key == k;
        if (!known) engine::logWarn("{}: unknown setting '{}' ignored", origin, key);
    }
    readNumber(doc, "maxPeers", s.maxPeers, 1, 65535, origin);
    readNumber(doc, "maxRooms", s.maxRooms, 1, kU32, origin);
    // 255 is the most the uint8_t field can hold.
    readNumber(doc, "maxPlayersPerRoom", s.maxPlayersPerRoom, 2, 255, origin);
    readNumber(doc, "maxMessageBytes", s.maxMessageBytes, 256, 16u << 20, origin);
    readNumber(doc, "messagesPerSecond", s.messagesPerSecond, 1, kU32, origin);
    readNumber(doc, "messageBurst", s.messageBurst, 1, kU32, origin);
    readNumber(doc, "peerTimeoutMs", s.peerTimeoutMs, 200, 600'000, origin);
    readNumber(doc, "helloTimeoutMs", s.helloTimeoutMs, 100, 600'000, origin);
    readNumber(doc, "maxObjectsPerPlayer", s.maxObjectsPerPlayer, 0, 1024, origin);
    readNumber(doc, "statsIntervalSeconds", s.statsIntervalSeconds, 1, 86'400, origin);
    readNumber(doc, "maxQueuedBytesPerPeer", s.maxQueuedBytesPerPeer, 4096, 1u << 30, origin);
    readNumber(doc, "slowPeerGraceMs", s.slowPeerGraceMs, 100, 600'000, origin);
    readNumber(doc, "maxPeersPerAddress", s.maxPeersPerAddress, 1, 4095, origin);
    readNumber(doc, "maxRoomsPerAddress", s.maxRoomsPerAddress, 1, kU32, origin);
    readNumber(doc, "activeMasterMs", s.activeMasterMs, 2000, 600'000, origin);
    readNumber(doc, "idleWaitingRoomMs", s.idleWaitingRoomMs, 1000, 86'400'000, origin);
    // Must follow both reads. With 4096 in the file and the default message limit of 65536, the
    // queue limit becomes 131072. Doubling cannot overflow, as messages are capped at 16 MiB.
    if (s.maxQueuedBytesPerPeer < 2 * s.maxMessageBytes) {
        engine::logWarn("{}: 'maxQueuedBytesPerPeer' {} cannot hold two messages of 'maxMessageBytes' {}; using {}",
                        origin, s.maxQueuedBytesPerPeer, s.maxMessageBytes, 2 * s.maxMessageBytes);
        s.maxQueuedBytesPerPeer = 2 * s.maxMessageBytes;
    }
    readNames(doc, "allowedTemplates", s.allowedTemplates, engine::kMaxAllowedTemplates, origin);
    readNames(doc, "applicationIds", s.applicationIds, 256, origin);
    return s;
}

RoomServerSettings loadRoomServerSettings(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        engine::logWarn("{}: cannot read the settings file; using the default settings", file.string());
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseRoomServerSettings(text.str(), file.string());
}

}  // namespace rooms
