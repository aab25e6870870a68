#pragma once
#include <string>

#include "platform/ui/Widget.h"

namespace bl {

// A picture by name, tinted with the widget's colour. Without a sprite it draws as a plain rectangle.
class Image : public Widget {
    BL_COMPONENT(Image)
public:
    std::string sprite;
    float fillAmount = 1;        // 0..1 of the picture shown, for bars and timers
    bool preserveAspect = false; // fit the picture inside the rect instead of stretching it
};

} // namespace bl
