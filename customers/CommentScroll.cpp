#include "customers/CommentScroll.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/Panel.h"

namespace bl {

namespace {
constexpr const char* kWheel = "Mouse ScrollWheel";
}

BL_DEFINE_TYPE(CommentScroll)

void CommentScroll::describe(TypeBuilder<CommentScroll>& t) {
    t.field("area", &CommentScroll::area);
    t.field("layout", &CommentScroll::layout);
    t.field("speed", &CommentScroll::speed);
    t.field("scroll", &CommentScroll::scroll);
}

void CommentScroll::awake() {
    if (layout) paddingTop_ = layout->paddingTop;
}

float CommentScroll::maxScroll() const {
    if (!area || !layout) return 0;
    const Widget::Rect rect = area->rect();
    // The stack's height at scroll 0, whatever the group's top padding is now.
    const float content = layout->contentHeight(rect) - layout->paddingTop + paddingTop_;
    return std::max(0.0f, content - rect.height);
}

void CommentScroll::update() {
    if (!area || !layout) return;
    const float wheel = area->hovered() ? engine().input().axis(kWheel) : 0.0f;
    // Wheel up goes towards the newest review; a list that shrank keeps the scroll inside it. At the
    // top with the wheel still, there is nothing to work out.
    if (wheel != 0 || scroll != 0) scroll = std::clamp(scroll - wheel * speed, 0.0f, maxScroll());
    if (layout->paddingTop != paddingTop_ - scroll) layout->paddingTop = paddingTop_ - scroll;
}

} // namespace bl
