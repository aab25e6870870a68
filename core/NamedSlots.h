#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bl {

// A fixed list of named slots, each empty or holding one handler. The names and their order are set
// once by the owner; other folders fill slots by name. run() calls the filled ones in that order, so
// the order the rules fix is this one list.
template <class... Args> class NamedSlots {
public:
    using Handler = std::function<void(Args...)>;

    NamedSlots(std::initializer_list<std::string_view> names) {
        for (std::string_view n : names) slots_.push_back({std::string(n), {}});
    }

    // False when there is no slot of that name or it is filled already: registration is a one-time
    // wiring, and a second filler would silently replace the first.
    bool fill(std::string_view name, Handler handler) {
        for (Slot& s : slots_)
            if (s.name == name) {
                if (s.handler) return false;
                s.handler = std::move(handler);
                return true;
            }
        return false;
    }

    const Handler* find(std::string_view name) const {
        for (const Slot& s : slots_)
            if (s.name == name) return s.handler ? &s.handler : nullptr;
        return nullptr;
    }

    bool filled(std::string_view name) const { return find(name) != nullptr; }

    // Calls the one slot `name`, if it is filled.
    void call(std::string_view name, Args... args) const {
        if (const Handler* h = find(name)) (*h)(args...);
    }

    void run(Args... args) const {
        for (const Slot& s : slots_)
            if (s.handler) s.handler(args...);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Slot& s : slots_) out.push_back(s.name);
        return out;
    }

private:
    struct Slot {
        std::string name;
        Handler handler;
    };
    std::vector<Slot> slots_;
};

} // namespace bl
