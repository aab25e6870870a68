#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Widget.h"

namespace bl {

class Camera;
class CanvasSet;

// The root of an interface tree. Its widgets are laid out in reference pixels, which the window face
// scales to the screen. Canvases draw in sortOrder (higher on top); disabling a canvas hides its whole
// tree. A canvas below another is part of that tree, drawn in sibling order.
//
// FITTING THE VIEW: a root canvas shown in a view (CanvasSet::setView, the window's size) is scaled
// by the smaller of width / referenceWidth and height / referenceHeight, so a design made for the
// reference size always fits, and its rect grows in the other direction to the view's aspect: it
// covers the whole view, edge-anchored widgets sit at the view's edges and centred ones stay centred.
// Reference pixel (x, y) is view pixel (x * viewScale(), y * viewScale()). With no view, and for a
// canvas below another, the rect is the reference size.
//
// A root canvas that keeps clear of the touch controls (clearOfTouchControls) fits the same way in the
// view less the bands the shown touch controls take at its top and bottom (CanvasSet::touchBands):
// its rect starts below the top band, so a window centred on it stays clear of both.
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
    bool clearOfTouchControls = false;

    // The rect its widgets are placed in (see FITTING THE VIEW).
    Widget::Rect rect() const;
    // View pixels per reference pixel: the root canvas's fit; 1 with no view.
    float viewScale() const;
    // Whether another canvas is above this one.
    bool nested() const;
    // Enabled, and its target camera (when it has one) is looking.
    bool shown() const;

    // The widgets below take their places from this canvas: a change starts their cached rects over.
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    const Canvas* root() const;
    CanvasSet::Bands bands() const; // the touch bands it keeps clear of
    const CanvasSet* set() const;
    mutable const CanvasSet* set_ = nullptr; // the scene's, found once it exists
};

} // namespace bl
