#include "track/BarrierInformation.h"

#include "platform/scene/SceneObject.h"

// Set on attach rather than on start: sweeps may read a part that was shown
// and cleared within the same frame, before its first start call.
void BarrierInformation::onAttach() {
    if (!parentBarrier) parentBarrier = &object();
}
