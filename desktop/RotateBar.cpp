/*
 * Turns the object a little each frame; multiplying by the frame's time keeps the pace the same at
 * any frame rate.
 */
#include "desktop/RotateBar.h"

#include "platform/scene/Engine.h"
#include "platform/time/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(RotateBar)

void RotateBar::describe(TypeBuilder<RotateBar>& t) { t.field("speed", &RotateBar::speed); }

void RotateBar::update() {
    transform().rotate({0, 0, speed * static_cast<float>(engine().time().deltaTime)});
}

} // namespace bl
