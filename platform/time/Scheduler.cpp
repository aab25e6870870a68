/*
 * Runs delayed calls, timed routines and one-off functions once their time has come. Requests
 * become entries that add() stamps with an order number and the current frame, and runDue() picks
 * the due ones, sorts them and runs them. While it runs, new entries wait in a second list and
 * cancelling only sets a flag, so neither the list being walked nor an executing coroutine frame
 * is pulled away; compact() removes flagged entries afterwards. Entries hold raw owner pointers,
 * so forget() has to be called before a component is destroyed.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/TypeInfo.h"

namespace bl {

Scheduler::~Scheduler() { clear(); }

// start() took the coroutine frames out of their Routine objects, so they must be destroyed here
// before the entries are dropped.
void Scheduler::clear() {
    for (auto& e : entries_) destroyEntry(e);
    for (auto& e : incoming_) destroyEntry(e);
    entries_.clear();
    incoming_.clear();
}

double Scheduler::now(Clock c) const {
    switch (c) {
    case Clock::Scaled: return time_.time;
    case Clock::Real: return time_.unscaledTime;
    case Clock::Frame: break;
    }
    // Pairs with the due value 0 that setWait() gives frame waits: 0 >= 0 holds at once, so only
    // the frame stamp holds them back.
    return 0;
}

void Scheduler::add(Entry e) {
    e.seq = nextSeq_++;
    // runDue() takes only entries stamped with an earlier frame, so something added in frame 10
    // runs in frame 11 at the soonest, even with zero delay.
    e.frame = time_.frameCount;
    (running_ ? incoming_ : entries_).push_back(std::move(e));
}

void Scheduler::invoke(Component& owner, std::string method, double delay, double repeat) {
    const TypeInfo* type = owner.typeInfo();
    // Checked here because runDue() later uses the type and the operation without testing either
    // for null.
    if (!type || !type->operation(method)) {
        if (log_) log_->error(std::string(owner.typeName()) + " has no operation '" + method + "' to call later");
        return;
    }
    Entry e;
    e.kind = Kind::Call;
    e.clock = Clock::Scaled;
    e.due = time_.time + std::max(0.0, delay);
    e.owner = &owner;
    e.method = std::move(method);
    e.repeat = repeat;
    add(std::move(e));
}

template <class Fn> void Scheduler::eachLive(Fn&& fn) {
    for (auto& e : entries_)
        if (!e.cancelled) fn(e);
    for (auto& e : incoming_)
        if (!e.cancelled) fn(e);
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view method) {
    eachLive([&](Entry& e) {
        if (e.kind == Kind::Call && e.owner == &owner && e.method == method) e.cancelled = true;
    });
}

void Scheduler::cancelInvokes(const Component& owner) {
    eachLive([&](Entry& e) {
        if (e.kind == Kind::Call && e.owner == &owner) e.cancelled = true;
    });
}

bool Scheduler::isInvoking(const Component& owner, std::string_view method) const {
    auto match = [&](const Entry& e) {
        return !e.cancelled && e.kind == Kind::Call && e.owner == &owner && e.method == method;
    };
    return std::any_of(entries_.begin(), entries_.end(), match) ||
           std::any_of(incoming_.begin(), incoming_.end(), match);
}

bool Scheduler::setWait(Entry& e) {
    WaitRequest req = e.handle.promise().pending;
    // Cleared so that a later suspension on an awaitable that sets no request reads as None
    // instead of repeating this wait.
    e.handle.promise().pending = {};
    switch (req.kind) {
    case WaitRequest::Kind::Seconds:
        e.clock = Clock::Scaled;
        e.due = time_.time + std::max(0.0, req.seconds);
        break;
    case WaitRequest::Kind::RealSeconds:
        e.clock = Clock::Real;
        e.due = time_.unscaledTime + std::max(0.0, req.seconds);
        break;
    case WaitRequest::Kind::NextFrame:
    case WaitRequest::Kind::None: // suspended on some other awaitable: look again next frame
        e.clock = Clock::Frame;
        e.due = 0;
        break;
    }
    return true;
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    // A routine runs up to its first wait when it is called, so one that never waited is already
    // finished and gets id 0.
    if (h.done()) {
        h.destroy();
        return 0;
    }
    Entry e;
    e.kind = Kind::Routine;
    e.owner = &owner;
    e.handle = h;
    e.id = nextRoutine_++;
    setWait(e);
    RoutineId id = e.id;
    add(std::move(e));
    return id;
}

void Scheduler::stop(RoutineId id) {
    if (id == 0) return;
    eachLive([&](Entry& e) {
        if (e.kind == Kind::Routine && e.id == id) e.cancelled = true;
    });
}

void Scheduler::stopRoutines(const Component& owner) {
    eachLive([&](Entry& e) {
        if (e.kind == Kind::Routine && e.owner == &owner) e.cancelled = true;
    });
    if (current_ && currentOwner_ == &owner) currentCancelled_ = true;
}

bool Scheduler::running(RoutineId id) const {
    if (id == 0) return false;
    if (id == current_ && !currentCancelled_) return true;
    auto match = [&](const Entry& e) { return !e.cancelled && e.kind == Kind::Routine && e.id == id; };
    return std::any_of(entries_.begin(), entries_.end(), match) ||
           std::any_of(incoming_.begin(), incoming_.end(), match);
}

void Scheduler::after(double delay, std::function<void()> fn, const Component* owner) {
    Entry e;
    e.kind = Kind::Function;
    e.clock = Clock::Scaled;
    e.due = time_.time + std::max(0.0, delay);
    // With a null owner the entry matches no component, so forget() never cancels it.
    e.owner = const_cast<Component*>(owner);
    e.fn = std::move(fn);
    add(std::move(e));
}

void Scheduler::forget(const Component& owner) {
    eachLive([&](Entry& e) {
        if (e.owner == &owner) e.cancelled = true;
    });
    if (current_ && currentOwner_ == &owner) currentCancelled_ = true;
    // During runDue() removal has to wait: it would shift the indices still to be visited and
    // could destroy the frame that is executing.
    if (!running_) compact();
}

void Scheduler::destroyEntry(Entry& e) {
    if (e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void Scheduler::compact() {
    for (auto& e : entries_)
        if (e.cancelled) destroyEntry(e);
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

void Scheduler::runDue() {
    const std::uint64_t frame = time_.frameCount;
    // Indices are fixed before anything runs, so whatever becomes due through these calls waits
    // for a later pass.
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.cancelled && e.frame < frame && now(e.clock) >= e.due) due.push_back(i);
    }
    if (due.empty()) return;
    auto key = [&](std::size_t i) {
        const Entry& e = entries_[i];
        // Frame waits carry no time: they go first, in scheduling order.
        double t = e.clock == Clock::Frame ? -std::numeric_limits<double>::infinity() : e.due;
        // Order numbers are unique, so equal times run in the order they were added although
        // std::sort is not stable.
        return std::pair{t, e.seq};
    };
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });

    running_ = true;
    for (std::size_t i : due) {
        Entry& e = entries_[i]; // entries_ does not grow while running_
        if (e.cancelled) continue;
        switch (e.kind) {
        case Kind::Call: {
            Value result;
            const OperationInfo* op = e.owner->typeInfo()->operation(e.method);
            std::string err = op->call(*e.owner, {}, result);
            if (!err.empty() && log_)
                log_->error(std::string(e.owner->typeName()) + "." + e.method + " called later: " + err);
            // The operation may have cancelled its own repetition during the call, so the flag is
            // read again.
            if (e.repeat > 0 && !e.cancelled) {
                // Counts from the planned time, not from now, so lateness does not add up. Due at
                // 1.0 with repeat 0.5 but run at 3.0, it is next due at 1.5 and catches up by one
                // call per frame.
                e.due += e.repeat;
                e.frame = frame;
            } else {
                e.cancelled = true;
            }
            break;
        }
        case Kind::Routine: {
            current_ = e.id;
            currentOwner_ = e.owner;
            currentCancelled_ = false;
            Routine::Handle h = e.handle;
            h.resume();
            // Read after resuming, since the body may have stopped its owner's routines or had its
            // owner forgotten.
            bool stopped = currentCancelled_;
            current_ = 0;
            currentOwner_ = nullptr;
            if (h.done() || stopped || e.cancelled) {
                e.cancelled = true;
            } else {
                setWait(e);
                e.frame = frame;
            }
            break;
        }
        case Kind::Function: {
            // Moved out and flagged first, so the entry no longer counts as pending while its
            // function runs.
            auto fn = std::move(e.fn);
            e.cancelled = true;
            fn();
            break;
        }
        }
    }
    running_ = false;
    compact();
    for (auto& e : incoming_) entries_.push_back(std::move(e));
    // The coroutine handles now belong to the entries in the main list, so they are not destroyed
    // here.
    incoming_.clear();
}

std::size_t Scheduler::pending() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += e.cancelled ? 0 : 1;
    for (const auto& e : incoming_) n += e.cancelled ? 0 : 1;
    return n;
}

} // namespace bl
