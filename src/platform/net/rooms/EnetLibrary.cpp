/*
 * Initialises ENet on the first call and registers its shutdown for process exit; a failure is
 * logged and not retried.
 */
#include "platform/net/rooms/EnetLibrary.h"

#include <enet/enet.h>

#include <cstdlib>
#include <mutex>

#include "platform/core/Log.h"

namespace engine {

void initEnetOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (enet_initialize() != 0) logError("ENet could not be initialised; the room service is unavailable");
        std::atexit(enet_deinitialize);
    });
}

}  // namespace engine
