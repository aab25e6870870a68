#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace bl {

// One object of each type asked for, made on first use and kept until the slots go. The engine holds
// one set for the game's registries, so they outlive scene loads without being global; it knows
// nothing of the types it holds.
class ServiceSlots {
public:
    template <class T> T& get() {
        auto& slot = slots_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Holder<T>>();
        return static_cast<Holder<T>&>(*slot).value;
    }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <class T> struct Holder : HolderBase {
        T value{};
    };
    std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> slots_;
};

} // namespace bl
