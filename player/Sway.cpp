/*
 * Offsets the object against the mouse's motion, measured from the local position that start()
 * saves, so the offsets don't add up over frames.
 */
#include "player/Sway.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"
#include "player/InputNames.h"
#include "player/Lerp.h"

namespace bl {

BL_DEFINE_TYPE(Sway)

void Sway::describe(TypeBuilder<Sway>& t) {
    t.field("amount", &Sway::amount);
    t.field("maxAmount", &Sway::maxAmount);
    t.field("smooth", &Sway::smooth);
}

void Sway::start() { rest_ = transform().localPosition(); }

void Sway::update() {
    const Input& input = engine().input();
    // With the default settings, an axis value of 1 gives -0.055, while 2 gives -0.11 and is held
    // at -0.09.
    const float dx = std::clamp(-input.axis(InputNames::mouseX) * amount, -maxAmount, maxAmount);
    const float dy = std::clamp(-input.axis(InputNames::mouseY) * amount, -maxAmount, maxAmount);
    const float dt = static_cast<float>(engine().time().deltaTime);
    transform().setLocalPosition(lerp::towards(transform().localPosition(), rest_ + Vec3{dx, dy, 0}, dt * smooth));
}

} // namespace bl
