/*
 * Casts a ray from the eye point after each frame's updates and opens a closed door it meets,
 * taking the eye's own transform when no eye object is set.
 */
#include "customers/CivilEyeRay.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(CivilEyeRay)

void CivilEyeRay::describe(TypeBuilder<CivilEyeRay>& t) {
    t.field("eyePositions", &CivilEyeRay::eyePositions);
    t.field("_myLayer", &CivilEyeRay::_myLayer);
}

void CivilEyeRay::lateUpdate() {
    const Transform& eye = eyePositions ? eyePositions->transform() : transform();
    hit_ = PhysicsWorld::of(scene()).raycast(eye.position(), eye.forward(), kReach, _myLayer);
    if (!hit_ || !hit_->object || hit_->object->tag() != "door") return;
    // The collider hit may be a child of the object that carries the door's Animator.
    auto* anim = hit_->object->getComponentInParent<Animator>();
    // An already open door stops here, so the sound plays once per opening, not on each frame the
    // ray hits it.
    if (!anim || anim->getBool("open")) return;
    anim->setBool("open", true);
    if (auto* source = gameObject().getComponent<AudioSource>()) source->playOneShot(AudioClip{"doorOpen"}, 1);
}

} // namespace bl
