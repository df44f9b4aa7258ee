/*
 * Keeps the ids of dead textures and meshes in process-wide queues, one per kind, until they are
 * drained.
 */
#include "platform/render/GpuReleases.h"

namespace engine {
namespace {
struct Queues {
    std::vector<uint64_t> ids[2];
    bool collecting = false;
};
Queues& queues() {
    static Queues q;
    return q;
}
}  // namespace

void GpuReleases::push(Kind kind, uint64_t id) {
    Queues& q = queues();
    if (q.collecting) q.ids[static_cast<int>(kind)].push_back(id);
}

void GpuReleases::drain(Kind kind, std::vector<uint64_t>& out) {
    out.clear();
    // The swap empties the queue and leaves it the caller's cleared buffer to fill next.
    out.swap(queues().ids[static_cast<int>(kind)]);
}

void GpuReleases::setCollecting(bool on) {
    Queues& q = queues();
    q.collecting = on;
    // Ids still waiting are dropped too, so a later renderer does not receive them.
    if (!on) {
        q.ids[0].clear();
        q.ids[1].clear();
    }
}

}  // namespace engine
