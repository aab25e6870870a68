/*
 * Stores each pose relative to the parent and computes world values on demand by walking up the
 * parent chain. World setters convert into the parent's space and end in the local setters, which
 * stamp the change through moved(). Sibling order lives in the parent's children_ or, for roots,
 * in the scene's roots_, and reparenting moves the entry between those lists.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bl {

const LifeToken& Transform::lifeToken() const { return owner_->lifeToken(); }

void Transform::moved() { changedAt_ = owner_->scene().touchTransforms(); }

// Descendants are not stamped when an ancestor moves, so the newest stamp on the chain counts: own
// 5, parent 9 gives 9.
std::uint64_t Transform::worldChangedAt() const {
    std::uint64_t at = 0;
    for (const Transform* t = this; t; t = t->parent_) at = std::max(at, t->changedAt_);
    return at;
}

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    moved();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q.normalized();
    moved();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    moved();
}

Vec3 Transform::position() const {
    return parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

Quat Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(Quat q) { setLocalRotation(parent_ ? parent_->rotation().inverse() * q : q); }

Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return position() + rotation() * Vec3::scale(lossyScale(), local);
}

// Undoes transformPoint in reverse order. For a transform at x 10, unrotated, with scale 2, world
// x 14 gives (14 - 10) / 2 = 2; an axis of scale 0 gives 0.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 d = rotation().inverse() * (world - position());
    Vec3 s = lossyScale();
    auto safe = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 dir = target - position();
    if (dir.sqrLength() > 1e-12f) setRotation(Quat::lookRotation(dir, up));
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

std::vector<Transform*>& Transform::siblings() const {
    return parent_ ? parent_->children_ : owner_->scene().roots_;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // isChildOf counts the transform itself, so this refuses both self-parenting and cycles, which
    // would make the parent walks endless.
    if (parent == parent_ || (parent && parent->isChildOf(*this))) return;
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    auto& old = siblings();
    old.erase(std::remove(old.begin(), old.end(), this), old.end());
    parent_ = parent;
    siblings().push_back(this);
    if (worldPositionStays) {
        setPosition(pos);
        setRotation(rot);
        // World scale 2 under a parent of scale 4 becomes local 0.5; an axis where the parent's
        // scale is 0 keeps the world value.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::one();
        auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)};
    }
    moved();
    owner_->scene().onActiveChanged(*owner_);
}

int Transform::siblingIndex() const {
    const auto& s = siblings();
    auto it = std::find(s.begin(), s.end(), this);
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& s = siblings();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The size is taken after removal, so with three siblings setAsLastSibling passes 3 and lands
    // at 2, the end.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    moved();
}

void Transform::setAsLastSibling() { setSiblingIndex(static_cast<int>(siblings().size())); }

} // namespace bl
