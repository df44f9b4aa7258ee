#pragma once
// Where the swipe thresholds live (the run page's gesture recogniser), so that
// the sensitivity setting can reach them. Installed in
// engine::ServiceSlot<SwipeSensitivity> by the recogniser; the default ignores it.
class SwipeSensitivity {
public:
    virtual ~SwipeSensitivity() = default;
    // The thresholds become their configured values plus `delta` reference pixels.
    virtual void ApplySensitivityDelta(int /*delta*/) {}
};
