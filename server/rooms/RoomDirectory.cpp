/*
 * Finds, creates, lists and removes rooms through a two-level map, lobby first and then room name.
 * A lobby's entry appears with its first room and goes with its last. The directory owns the
 * rooms, so a Room pointer is good until that room is removed.
 */
#include "RoomDirectory.h"

#include <fmt/format.h>

namespace rooms {

Room* RoomDirectory::find(std::string_view lobby, std::string_view name) {
    auto l = lobbies_.find(lobby);
    if (l == lobbies_.end()) return nullptr;
    auto r = l->second.find(name);
    return r == l->second.end() ? nullptr : r->second.get();
}

Room* RoomDirectory::findOpen(std::string_view lobby, const std::function<bool(const Room&)>& fits) {
    auto l = lobbies_.find(lobby);
    if (l == lobbies_.end()) return nullptr;
    Room* best = nullptr;
    // The walk is in name order, so the lowest sequence has to pick the oldest room; fits runs
    // last, only for a room that would win.
    for (auto& [name, room] : l->second)
        if (room->open && !room->full() && (!best || room->sequence < best->sequence) && fits(*room))
            best = room.get();
    return best;
}

std::string RoomDirectory::uniqueName(const Rooms& rooms) {
    for (;;) {
        // The mask keeps 48 bits, which fill the twelve hex digits.
        std::string name = fmt::format("room-{:012x}", random_.generator()() & 0xffffffffffffULL);
        if (!rooms.count(name)) return name;
    }
}

Room* RoomDirectory::create(std::string_view lobby, std::string_view name, uint8_t maxPlayers) {
    Rooms& rooms = lobbies_.try_emplace(std::string(lobby)).first->second;
    std::string key = name.empty() ? uniqueName(rooms) : std::string(name);
    // A generated key has already passed this test, so only a requested name can fail here.
    if (rooms.count(key)) return nullptr;
    auto room = std::make_unique<Room>();
    room->name = key;
    room->lobby = std::string(lobby);
    room->maxPlayers = maxPlayers;
    room->sequence = ++sequence_;
    Room* made = room.get();
    rooms.emplace(std::move(key), std::move(room));
    ++count_;
    return made;
}

void RoomDirectory::remove(Room& room) {
    auto l = lobbies_.find(room.lobby);
    if (l == lobbies_.end()) return;
    std::string name = room.name;  // the room dies inside erase
    if (l->second.erase(name)) --count_;
    if (l->second.empty()) lobbies_.erase(l);
}

void RoomDirectory::list(std::string_view lobby, size_t max, std::vector<engine::RoomInfo>& out) const {
    out.clear();
    auto l = lobbies_.find(lobby);
    if (l == lobbies_.end()) return;
    for (const auto& [name, room] : l->second) {
        if (out.size() == max) break;
        out.push_back({room->name, static_cast<uint8_t>(room->players.size()), room->maxPlayers, room->open});
    }
}

}  // namespace rooms
