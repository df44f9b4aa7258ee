/*
 * Supplies the default time source, steady_clock in whole milliseconds, for measuring intervals
 * rather than dates.
 */
#include "platform/net/rooms/RoomClock.h"

#include <chrono>

namespace engine {

RoomClock steadyRoomClock() {
    return [] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    };
}

}  // namespace engine
