#include <cmath>

#include "core/Modules.h"
#include "core/SwipeSensitivity.h"
#include "platform/core/ServiceSlot.h"

void Modules::UpdateValueSensitivity() {
    // 0 lengthens every swipe by 10 reference pixels, 50 keeps them, 100 shortens them by 10.
    int delta = static_cast<int>(std::nearbyint(2.0 * (50 - valueSensitivity) / 10.0));
    engine::ServiceSlot<SwipeSensitivity>::get().ApplySensitivityDelta(delta);
}
