/*
 * Passes pointer enter and exit on to the animator's bool; with no animator set, both events do
 * nothing.
 */
#include "desktop/ContentEvent.h"

#include "platform/animation/Animator.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ContentEvent)

void ContentEvent::describe(TypeBuilder<ContentEvent>& t) { t.field("anim", &ContentEvent::anim); }

void ContentEvent::onPointerEnter() {
    if (anim) anim->setBool("open", true);
}

void ContentEvent::onPointerExit() {
    if (anim) anim->setBool("open", false);
}

} // namespace bl
