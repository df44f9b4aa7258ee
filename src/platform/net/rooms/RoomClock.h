#pragma once
// Milliseconds on a steady clock. The room server and client read the time
// only through one of these, so tests can step it by hand.
#include <cstdint>
#include <functional>

namespace engine {

using RoomClock = std::function<int64_t()>;

RoomClock steadyRoomClock();

}  // namespace engine
