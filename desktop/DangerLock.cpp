/*
 * Each frame the lock either removes itself together with its barrier, or opens and closes the
 * warning sign by the player's distance. The animator's bool and the active flag of the sign's
 * object together tell what state the sign is in. Two timed routines finish what update starts:
 * one permits closing, the other hides the object after the closing.
 */
#include "desktop/DangerLock.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(DangerLock)

void DangerLock::describe(TypeBuilder<DangerLock>& t) {
    t.field("player", &DangerLock::player);
    t.field("dist", &DangerLock::dist);
    t.field("lockOpen", &DangerLock::lockOpen);
    t.field("dangerCollider", &DangerLock::dangerCollider);
    t.field("dangerSFXFirst", &DangerLock::dangerSFXFirst);
    t.field("_activeCompleted", &DangerLock::_activeCompleted);
    t.field("_dangersfxfirst", &DangerLock::_dangersfxfirst);
}

namespace {
constexpr const char* kOpen = "dangeropen";
}

void DangerLock::awake() {
    if (Animator* sign = dangerSFXFirst) _dangersfxfirst = &sign->gameObject();
}

void DangerLock::update() {
    Animator* sign = dangerSFXFirst;
    if (lockOpen) {
        if (GameObject* barrier = dangerCollider) barrier->setActive(false);
        if (sign && sign->getBool(kOpen)) sign->setBool(kOpen, false);
        gameObject().setActive(false);
        return;
    }
    if (!player) return;
    // Along the floor: the lock and the player stand at different heights.
    const Vec3 a = transform().position();
    const Vec3 b = player->transform().position();
    dist = std::hypot(a.x - b.x, a.z - b.z);
    GameObject* shown = _dangersfxfirst;
    if (!sign || !shown) return;
    if (dist < kNear) {
        // Both must be false. After the bool drops, the object stays active for another 1.5 s, so
        // a player who returns in that time waits for hideSign before the sign opens again.
        if (!sign->getBool(kOpen) && !shown->activeSelf()) {
            shown->setActive(true);
            sign->setBool(kOpen, true);
            startRoutine(completeOpening());
        }
    } else if (sign->getBool(kOpen) && _activeCompleted) {
        // Leaving within the first 1.3 s keeps the sign open until completeOpening has set the
        // flag. Clearing it here makes the next opening wait its full time too.
        sign->setBool(kOpen, false);
        _activeCompleted = false;
        startRoutine(hideSign());
    }
}

Routine DangerLock::completeOpening() {
    co_await waitSeconds(kOpening);
    _activeCompleted = true;
}

Routine DangerLock::hideSign() {
    co_await waitSeconds(kClosing);
    if (GameObject* shown = _dangersfxfirst) shown->setActive(false);
}

} // namespace bl
