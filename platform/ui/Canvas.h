#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Widget.h"

namespace bl {

class Camera;

// The root of an interface tree. Its widgets are laid out in referenceWidth x referenceHeight pixels,
// which the window face scales to the screen. Canvases draw in sortOrder (higher on top); disabling
// a canvas hides its whole tree. A canvas below another is part of that tree, drawn in sibling order.
//
// A canvas with a targetCamera belongs to that camera's view (a screen inside the world): it shows,
// and takes clicks, only while the camera is enabled and its object active in the hierarchy. Its
// objects keep running either way.
class Canvas : public Component {
    BL_COMPONENT(Canvas)
public:
    float referenceWidth = 1280;
    float referenceHeight = 720;
    int sortOrder = 0;
    Ref<Camera> targetCamera;

    Widget::Rect rect() const { return {0, 0, referenceWidth, referenceHeight}; }
    // Enabled, and its target camera (when it has one) is looking.
    bool shown() const;

    // The widgets below take their places from this canvas: a change starts their cached rects over.
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

} // namespace bl
