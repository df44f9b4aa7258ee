#pragma once
// Resumable routines on C++20 coroutines. A routine runs synchronously until its
// first co_await, then the World resumes it once its wait is over:
//
//   engine::Routine Fetch(Board* self) {
//       co_await engine::waitSeconds(0.1f);
//       co_await engine::waitUntil([&] { return request->done(); });
//       co_await engine::nextFrame();
//   }
//
// A routine may co_await another Routine, which then runs to completion first.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct RoutineWait {
    enum class Kind { None, Frame, Scaled, Unscaled, Until, Child, FixedStep };
    Kind kind = Kind::None;
    double seconds = 0;        // requested wait (Scaled/Unscaled), converted to a deadline on suspend
    int64_t deadlineNs = 0;
    int64_t frame = 0;         // frame count at suspension, for Frame waits
    std::function<bool()> until;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle release() { return std::exchange(handle_, {}); }

    // co_await on a routine runs it as a child of the awaiting routine.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait = {RoutineWait::Kind::Child};
        parent.promise().child = release();
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter waitSeconds(double s) { return {{RoutineWait::Kind::Scaled, s}}; }
inline WaitAwaiter waitUnscaled(double s) { return {{RoutineWait::Kind::Unscaled, s}}; }
inline WaitAwaiter nextFrame() { return {{RoutineWait::Kind::Frame}}; }
inline WaitAwaiter nextFixedStep() { return {{RoutineWait::Kind::FixedStep}}; }
inline WaitAwaiter waitUntil(std::function<bool()> condition) {
    RoutineWait w{RoutineWait::Kind::Until};
    w.until = std::move(condition);
    return {std::move(w)};
}

}  // namespace engine
