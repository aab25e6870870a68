/*
 * Gives components their way to the scene, engine and scheduler, all reached through the owning
 * object. The component keeps only its flags; delayed calls and routines are held by the scene's
 * scheduler, with the component passed along as their owner.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bl {

Component::~Component() { life_.expire(); }

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::setEnabled(bool on) {
    // Setting the same value again stops here, so the scene hears of real changes only.
    if (enabled_ == on) return;
    // Changed before the scene is told, so isActiveAndEnabled() already gives the new answer
    // inside onEnabledChanged.
    enabled_ = on;
    owner_->scene().onEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && owner_->activeInHierarchy(); }

void Component::invoke(std::string_view method, double delay) {
    // The name is copied because the call happens later, when the caller's view may no longer be
    // valid.
    scene().scheduler().invoke(*this, std::string(method), delay);
}

void Component::invokeRepeating(std::string_view method, double delay, double rate) {
    scene().scheduler().invoke(*this, std::string(method), delay, rate);
}

void Component::cancelInvoke(std::string_view method) { scene().scheduler().cancelInvoke(*this, method); }
void Component::cancelInvoke() { scene().scheduler().cancelInvokes(*this); }
bool Component::isInvoking(std::string_view method) const { return scene().scheduler().isInvoking(*this, method); }

// Returns 0 when nothing was started. The component's own enabled flag is not checked, so a
// disabled component on an active object can still start one.
RoutineId Component::startRoutine(Routine routine) {
    // A routine started on an inactive object does not run, as it would stop at once.
    if (!owner_->activeInHierarchy() || destroyed_) return 0;
    return scene().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { scene().scheduler().stop(id); }
void Component::stopAllRoutines() { scene().scheduler().stopRoutines(*this); }

} // namespace bl
