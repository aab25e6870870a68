#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/time/Routine.h"
#include "platform/time/Time.h"

namespace bl {

class Component;
class Log;

// Delayed calls (an operation invoked by name after N seconds), timed routines, and internal timed
// functions of one scene. Entries due in the same frame run in order of their due time, then in the
// order they were scheduled; an entry scheduled during a frame runs no earlier than the next frame.
class Scheduler {
public:
    explicit Scheduler(const Time& time, Log* log = nullptr) : time_(time), log_(log) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Calls `method` on `owner` after `delay` scaled seconds, then every `repeat` seconds if > 0.
    void invoke(Component& owner, std::string method, double delay, double repeat = 0);
    void cancelInvoke(const Component& owner, std::string_view method);
    void cancelInvokes(const Component& owner);
    bool isInvoking(const Component& owner, std::string_view method) const;

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopRoutines(const Component& owner);
    bool running(RoutineId id) const;

    // Runs `fn` after `delay` scaled seconds; `owner` may be null (never cancelled then).
    void after(double delay, std::function<void()> fn, const Component* owner = nullptr);

    // Cancels everything that belongs to `owner`.
    void forget(const Component& owner);

    // Runs what is due now. Called once per frame by the scene.
    void runDue();

    std::size_t pending() const;
    // Drops everything (the scene is being torn down).
    void clear();

private:
    enum class Kind : std::uint8_t { Call, Routine, Function };
    enum class Clock : std::uint8_t { Scaled, Real, Frame };

    struct Entry {
        double due = 0;
        std::uint64_t seq = 0;
        std::uint64_t frame = 0; // frame in which it was (re)scheduled
        Kind kind = Kind::Call;
        Clock clock = Clock::Scaled;
        bool cancelled = false;
        Component* owner = nullptr;
        std::string method;
        double repeat = 0;
        RoutineId id = 0;
        Routine::Handle handle;
        std::function<void()> fn;
    };

    double now(Clock c) const;
    void add(Entry e);
    bool setWait(Entry& e);
    void destroyEntry(Entry& e);
    void compact();
    // Calls fn on every entry not cancelled, also those scheduled while runDue walks the list.
    template <class Fn> void eachLive(Fn&& fn);

    const Time& time_;
    Log* log_;
    std::vector<Entry> entries_;
    std::vector<Entry> incoming_; // scheduled while runDue is walking entries_
    bool running_ = false;
    std::uint64_t nextSeq_ = 1;
    RoutineId nextRoutine_ = 1;
    RoutineId current_ = 0; // routine being resumed
    const Component* currentOwner_ = nullptr;
    bool currentCancelled_ = false;
};

} // namespace bl
