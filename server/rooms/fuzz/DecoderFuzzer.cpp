// libFuzzer target over the room protocol's decoders: whatever bytes arrive,
// decoding must neither crash nor read out of bounds, and every packet the
// client decoder accepts must encode back to exactly the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/net/rooms/ClientPacket.h"
#include "platform/net/rooms/SerializationStream.h"
#include "platform/net/rooms/ServerPacket.h"

namespace {

void checkClientPacket(std::span<const uint8_t> data) {
    engine::Decoded<engine::ClientPacket> d = engine::decodeClientPacket(data);
    if (!d) return;
    std::vector<uint8_t> again;
    engine::encodeClientPacket(d.packet, again);
    if (again.size() != data.size() || !std::equal(again.begin(), again.end(), data.begin())) std::abort();
    if (auto* stream = std::get_if<engine::StreamPacket>(&d.packet)) {
        engine::SerializationStream in = engine::SerializationStream::reader(stream->values);
        while (auto value = in.read()) (void)value->size();
    }
}

void checkServerPacket(std::span<const uint8_t> data) {
    engine::Decoded<engine::ServerPacket> d = engine::decodeServerPacket(data);
    if (!d) return;
    size_t seen = 0;
    if (auto* list = std::get_if<engine::RoomListPacket>(&d.packet))
        for (const engine::RoomInfo& r : list->rooms) seen += r.name.size();
    if (auto* joined = std::get_if<engine::RoomJoinedPacket>(&d.packet))
        for (engine::PlayerId id : joined->players) seen += id != 0;
    if (auto* welcome = std::get_if<engine::WelcomePacket>(&d.packet))
        for (std::string_view t : welcome->allowedTemplates) seen += t.size();
    (void)seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    checkClientPacket(bytes);
    checkServerPacket(bytes);
    return 0;
}
