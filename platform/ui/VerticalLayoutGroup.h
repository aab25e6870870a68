#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Widget.h"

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

    // The children's places change when the group is switched on or off or removed.
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    // The tops of every stacked child, computed in one walk and reused while the scene's transform
    // epoch, the frame, the container, the group's fields and the asking child's height hold.
    struct Entry {
        float top = 0;
        float span = 0;  // anchorMax.y - anchorMin.y
        float sizeY = 0;
    };
    struct Stack {
        std::uint64_t epoch = ~std::uint64_t{0};
        unsigned long long frame = 0;
        Widget::Rect container;
        float spacing = 0, paddingTop = 0;
        std::unordered_map<const Widget*, Entry> entries;
    };
    const Entry* stackedEntry(const Widget& child, Widget::Rect container) const;

    mutable Stack stack_;
};

} // namespace bl
