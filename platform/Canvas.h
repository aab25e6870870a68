#pragma once
#include "platform/Component.h"
#include "platform/Widget.h"

namespace bl {

// The root of an interface tree. Its widgets are laid out in referenceWidth x referenceHeight pixels,
// which the window face scales to the screen. Canvases draw in sortOrder (higher on top); disabling
// a canvas hides its whole tree. A canvas below another is part of that tree, drawn in sibling order.
class Canvas : public Component {
    BL_COMPONENT(Canvas)
public:
    float referenceWidth = 1280;
    float referenceHeight = 720;
    int sortOrder = 0;

    Widget::Rect rect() const { return {0, 0, referenceWidth, referenceHeight}; }
};

} // namespace bl
