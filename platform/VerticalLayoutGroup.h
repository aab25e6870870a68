#pragma once
#include "platform/Component.h"
#include "platform/Widget.h"

namespace bl {

// Stacks the widgets of its object's children top to bottom in sibling order, so that list entries
// never overlap. Sits beside the container's own widget; it draws nothing.
//
// Each active child with a widget keeps its own height (its anchors' vertical span of the container
// plus size.y) and is placed below the previous one, `spacing` pixels apart, inside the container's
// rect less the padding. With controlChildWidth the child spans the padded width; otherwise it keeps
// its own width and horizontal placement. Inactive children take no room.
class VerticalLayoutGroup : public Component {
    BL_COMPONENT(VerticalLayoutGroup)
public:
    float spacing = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0; // room kept below the last child; read by contentHeight
    bool controlChildWidth = true;

    // The rect of `child`, one of the widgets directly below this object, given the container's rect.
    Widget::Rect placeChild(const Widget& child, Widget::Rect container) const;
    // The height the stacked children need, padding included.
    float contentHeight(Widget::Rect container) const;
};

} // namespace bl
