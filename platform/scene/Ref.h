#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace bl {

// A reference to a scene object, a component or a transform that reads null once its target has
// been destroyed, also when a new target later takes the same address. It keeps the pointer and
// watches the target's life token, so destroying a target costs nothing for the Refs to it.
//
// A near drop-in for T*: made and assigned from T* and nullptr, with ->, *, get(), comparisons
// with pointers and nullptr, and an implicit conversion to T* (so that call sites taking T* and
// `if (ref)` stay as they are). T need be complete only where a Ref is made from a pointer, so a
// header may hold Ref<T> of a class it only declares.
template <class T> class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) { reset(p); }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) noexcept : ptr_(other.ptr_), life_(other.life_) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref& operator=(const Ref<U>& other) noexcept {
        ptr_ = other.ptr_;
        life_ = other.life_;
        return *this;
    }
    Ref& operator=(T* p) {
        reset(p);
        return *this;
    }
    Ref& operator=(std::nullptr_t) noexcept {
        reset();
        return *this;
    }

    void reset() noexcept {
        ptr_ = nullptr;
        life_.reset();
    }
    void reset(T* p) {
        ptr_ = p;
        if (p) life_ = p->lifeToken().watch();
        else life_.reset();
    }

    // The target, or null when it was never set or has been destroyed.
    T* get() const noexcept { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    operator T*() const noexcept { return get(); }
    T* operator->() const noexcept { return get(); }
    // Set to a target that has since been destroyed (a Ref never set, or set to null, is not).
    bool expired() const noexcept { return ptr_ && life_.expired(); }
    T& operator*() const noexcept { return *get(); }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, T* b) noexcept { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.get() == nullptr; }

private:
    template <class> friend class Ref;
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

// Drops the entries of a list whose targets are gone, for code that counts or indexes the list.
template <class T> void dropExpired(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& r) { return !r; });
}

} // namespace bl
