#pragma once
#include <optional>

#include "platform/physics/RaycastHit.h"
#include "platform/scene/Ref.h"

namespace bl {

// A cast's hit kept beyond the frame that made it. It reads as no hit once the struck collider, its
// object or its body has been destroyed, so nothing reaches them through an old hit.
class KeptHit {
public:
    KeptHit() = default;
    KeptHit(std::optional<RaycastHit> hit) { *this = std::move(hit); }
    KeptHit& operator=(std::optional<RaycastHit> hit);

    bool has_value() const noexcept;
    explicit operator bool() const noexcept { return has_value(); }
    // Only while has_value().
    const RaycastHit& operator*() const noexcept { return *hit_; }
    const RaycastHit* operator->() const noexcept { return &*hit_; }
    RaycastHit* operator->() noexcept { return &*hit_; }
    void reset() noexcept;

private:
    std::optional<RaycastHit> hit_;
    Ref<Collider> collider_;
    Ref<GameObject> object_;
    Ref<Rigidbody> rigidbody_;
};

} // namespace bl
