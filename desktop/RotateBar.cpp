#include "desktop/RotateBar.h"

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(RotateBar)

void RotateBar::describe(TypeBuilder<RotateBar>& t) { t.field("speed", &RotateBar::speed); }

void RotateBar::update() {
    transform().rotate({0, 0, speed * static_cast<float>(engine().time().deltaTime)});
}

} // namespace bl
