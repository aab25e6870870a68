#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class VerticalLayoutGroup;
class Panel;

// Scrolls the reviews list with the mouse wheel while the pointer is over it: the list's stack moves
// up by `scroll` pixels, from the newest review at the top down to the oldest at the bottom.
class CommentScroll : public Component {
    BL_COMPONENT(CommentScroll)
public:
    Ref<Panel> area;                  // the list's own rect, which the pointer hovers
    Ref<VerticalLayoutGroup> layout;  // the group that stacks the reviews
    float speed = 400;                // pixels per unit of the wheel axis
    float scroll = 0;                 // how far down the list is scrolled, in pixels

    // How far the list can scroll: what its reviews need beyond its height.
    float maxScroll() const;

    void awake() override;
    void update() override;

private:
    float paddingTop_ = 0; // the group's own top padding, at scroll 0
};

} // namespace bl
