#include "platform/physics/KeptHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace bl {

KeptHit& KeptHit::operator=(std::optional<RaycastHit> hit) {
    hit_ = std::move(hit);
    collider_ = hit_ ? hit_->collider : nullptr;
    object_ = hit_ ? hit_->object : nullptr;
    rigidbody_ = hit_ ? hit_->rigidbody : nullptr;
    return *this;
}

bool KeptHit::has_value() const noexcept {
    if (!hit_) return false;
    // Each pointer of the hit must still have its target, if it had one.
    return (!hit_->collider || collider_) && (!hit_->object || object_) && (!hit_->rigidbody || rigidbody_);
}

void KeptHit::reset() noexcept {
    hit_.reset();
    collider_.reset();
    object_.reset();
    rigidbody_.reset();
}

} // namespace bl
