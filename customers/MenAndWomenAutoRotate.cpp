#include "customers/MenAndWomenAutoRotate.h"

#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(MenAndWomenAutoRotate)

void MenAndWomenAutoRotate::describe(TypeBuilder<MenAndWomenAutoRotate>& t) {
    t.field("rotation", &MenAndWomenAutoRotate::rotation);
}

// Inside a physics step the frame time reads the fixed step.
void MenAndWomenAutoRotate::fixedUpdate() {
    transform().rotate(rotation * static_cast<float>(engine().time().deltaTime));
}

} // namespace bl
