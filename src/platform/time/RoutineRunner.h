#pragma once
// Owns the running routines of a World and resumes them when their waits end.
#include <cstdint>
#include <vector>

#include "platform/time/Routine.h"

namespace engine {

class Component;
class Time;

class RoutineRunner {
public:
    ~RoutineRunner();
    uint64_t start(Component* owner, Routine routine, const Time& time);
    void stop(uint64_t id);
    void stopAll(const Component* owner);
    size_t runningCount() const { return running_.size(); }

    // Resumes every routine whose wait is over (fixedStep: only FixedStep waits).
    void resume(const Time& time, bool fixedStep);

private:
    struct Running {
        uint64_t id;
        Component* owner;
        Routine::Handle handle;
        bool stopped = false;
    };
    // Steps a routine (and its child chain); returns true when it finished.
    bool step(Routine::Handle h, const Time& time, bool fixedStep);
    static void arm(Routine::Handle h, const Time& time);
    static bool ready(Routine::Handle h, const Time& time, bool fixedStep);
    static void destroyChain(Routine::Handle h);

    std::vector<Running> running_;
    std::vector<Running> added_;
    uint64_t nextId_ = 1;
    bool resuming_ = false;
};

}  // namespace engine
