/*
 * Registers Image and exposes its picture settings to the type system after the shared widget
 * fields.
 */
#include "platform/ui/Image.h"

namespace bl {

BL_DEFINE_TYPE(Image)

void Image::describe(TypeBuilder<Image>& t) {
    describeWidget(t);
    t.field("sprite", &Image::sprite);
    t.field("fillAmount", &Image::fillAmount);
    t.field("preserveAspect", &Image::preserveAspect);
}

} // namespace bl
