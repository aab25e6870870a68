#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace bl {

// What a suspended routine waits for before it goes on.
struct WaitRequest {
    enum class Kind { None, NextFrame, Seconds, RealSeconds };
    Kind kind = Kind::None;
    double seconds = 0;
};

// A timed routine written as a C++20 coroutine. It runs at once up to its first wait; the owning
// component's scene resumes it when the wait is over. Routines stop with their object.
//
//   bl::Routine TipsManager::Close() { co_await bl::waitSeconds(0.35); hide(); }
//   startRoutine(Close());
class Routine {
public:
    struct promise_type {
        WaitRequest pending;
        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine frame over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }
    bool done() const { return !handle_ || handle_.done(); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void reset() { if (handle_) { handle_.destroy(); handle_ = {}; } }
    Handle handle_;
};

struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().pending = request; }
    void await_resume() const noexcept {}
};

// Wait a number of seconds of scaled time (stands still while the time scale is 0).
inline WaitAwaiter waitSeconds(double seconds) { return {{WaitRequest::Kind::Seconds, seconds}}; }
// Wait a number of seconds of unscaled time.
inline WaitAwaiter waitRealSeconds(double seconds) { return {{WaitRequest::Kind::RealSeconds, seconds}}; }
// Wait until the next frame.
inline WaitAwaiter nextFrame() { return {{WaitRequest::Kind::NextFrame, 0}}; }

// Names a started routine so that it can be stopped; 0 is "none".
using RoutineId = unsigned long long;

} // namespace bl
