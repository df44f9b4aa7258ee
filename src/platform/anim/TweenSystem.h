#pragma once
// Tweens: move, rotate, scale, punch-scale, and free values or colours over
// time, with easing, a delay, scaled or unscaled time and a completion
// callback. A tween of an object ends quietly (no callback) when the object is
// destroyed; start values are taken when the delay is over.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/anim/Easing.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"
#include "platform/scene/System.h"

namespace engine {

class SceneObject;

struct TweenOptions {
    float delay = 0;
    Ease ease = Ease::Linear;
    bool unscaled = false;
    std::function<void()> onComplete;
};

class TweenSystem : public System {
public:
    using TweenId = uint64_t;

    TweenId moveTo(SceneObject& o, Vec3 localTarget, float seconds, TweenOptions options = {});
    TweenId rotateTo(SceneObject& o, const Quat& localTarget, float seconds, TweenOptions options = {});
    TweenId scaleTo(SceneObject& o, Vec3 target, float seconds, TweenOptions options = {});
    // Swings the scale out by `amount` and back in a damped wobble, ending where it began.
    TweenId punchScale(SceneObject& o, Vec3 amount, float seconds, TweenOptions options = {});
    TweenId value(float from, float to, float seconds, std::function<void(float)> onUpdate, TweenOptions options = {});
    TweenId color(Color from, Color to, float seconds, std::function<void(Color)> onUpdate, TweenOptions options = {});

    // Cancelled tweens stay where they are and do not call back.
    void cancel(TweenId id);
    void cancelAll(const SceneObject& o);
    bool isRunning(TweenId id) const;
    size_t count() const { return tweens_.size(); }

    void frame(World& world, float deltaSeconds) override;

private:
    enum class Kind { Move, Rotate, Scale, Punch, Value, Colour };
    struct Tween {
        TweenId id = 0;
        Kind kind = Kind::Value;
        Handle target;
        float duration = 0, elapsed = 0, delay = 0;
        Ease ease = Ease::Linear;
        bool unscaled = false, started = false, cancelled = false;
        Vec3 fromV, toV;
        Quat fromQ, toQ;
        Color fromC, toC;
        std::function<void(float)> onValue;
        std::function<void(Color)> onColour;
        std::function<void()> onComplete;
    };
    TweenId add(Tween t, const TweenOptions& options);
    TweenId onObject(Kind kind, SceneObject& o, Vec3 v, const Quat& q, float seconds, const TweenOptions& options);
    void begin(Tween& t, SceneObject* o);
    void apply(Tween& t, SceneObject* o, float progress);

    std::vector<Tween> tweens_;
    std::vector<Tween> added_;  // started during a frame, joined after it
    std::vector<std::function<void()>> finished_;
    TweenId nextId_ = 1;
    bool ticking_ = false;
};

}  // namespace engine
