/*
 * Computes the places of stacked children on demand and writes nothing back into them.
 * Widget::rectAt calls placeChild with the container's rect; placeChild takes the child's top from
 * stackedEntry, which fills stack_ in one walk over the siblings, and works out height and
 * horizontal span itself. contentHeight makes its own walk and does not use that cache. Switching
 * or destroying the group touches the scene's transforms, so that rects cached under the old epoch
 * are dropped.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {

// The widget that stands for a child in the stack: the first one on its object.
const Widget* layoutWidget(const Transform& child) {
    // Asks for the child's own switch, not the whole hierarchy's, so a stack below an inactive
    // ancestor still measures the same.
    const GameObject& o = child.gameObject();
    if (o.destroyed() || !o.activeSelf()) return nullptr;
    return o.getComponent<Widget>();
}

// Anchors from 0 to 0.5 in a container 400 high with size.y 20 give 0.5 * 400 + 20 = 220; equal
// anchors leave size.y alone.
float ownHeight(const Widget& w, const Widget::Rect& container) {
    return (w.anchorMax.y - w.anchorMin.y) * container.height + w.size.y;
}

} // namespace

BL_DEFINE_TYPE(VerticalLayoutGroup)

void VerticalLayoutGroup::describe(TypeBuilder<VerticalLayoutGroup>& t) {
    t.field("spacing", &VerticalLayoutGroup::spacing);
    t.field("paddingLeft", &VerticalLayoutGroup::paddingLeft);
    t.field("paddingRight", &VerticalLayoutGroup::paddingRight);
    t.field("paddingTop", &VerticalLayoutGroup::paddingTop);
    t.field("paddingBottom", &VerticalLayoutGroup::paddingBottom);
    t.field("controlChildWidth", &VerticalLayoutGroup::controlChildWidth);
}

void VerticalLayoutGroup::onEnable() { scene().touchTransforms(); }
void VerticalLayoutGroup::onDisable() { scene().touchTransforms(); }
void VerticalLayoutGroup::onDestroy() { scene().touchTransforms(); }

// The pointer leads into stack_.entries and holds only until the next rebuild clears them; null
// means the child is not stacked.
const VerticalLayoutGroup::Entry* VerticalLayoutGroup::stackedEntry(const Widget& child, Widget::Rect container) const {
    const std::uint64_t epoch = scene().transformEpoch();
    const unsigned long long frame = engine().time().frameCount;
    auto fresh = [&] {
        if (stack_.epoch != epoch || stack_.frame != frame || !(stack_.container == container) ||
            stack_.spacing != spacing || stack_.paddingTop != paddingTop)
            return false;
        auto it = stack_.entries.find(&child);
        // Layout fields can be written without a new epoch, so the asking child's height is
        // compared as well. A child without an entry counts as stale too.
        return it != stack_.entries.end() && it->second.span == child.anchorMax.y - child.anchorMin.y &&
               it->second.sizeY == child.size.y;
    };
    if (!fresh()) {
        stack_.epoch = epoch;
        stack_.frame = frame;
        stack_.container = container;
        stack_.spacing = spacing;
        stack_.paddingTop = paddingTop;
        stack_.entries.clear();
        // With container.y 100, paddingTop 10, spacing 5 and heights 30 and 40, the tops are 110
        // and 110 + 30 + 5 = 145.
        float y = container.y + paddingTop;
        for (const Transform* sibling : transform().children()) {
            const Widget* w = layoutWidget(*sibling);
            if (!w) continue;
            stack_.entries[w] = Entry{y, w->anchorMax.y - w->anchorMin.y, w->size.y};
            y += ownHeight(*w, container) + spacing;
        }
    }
    auto it = stack_.entries.find(&child);
    return it == stack_.entries.end() ? nullptr : &it->second;
}

Widget::Rect VerticalLayoutGroup::placeChild(const Widget& child, Widget::Rect container) const {
    float y = container.y + paddingTop;
    if (const Entry* e = stackedEntry(child, container)) {
        y = e->top;
    } else {
        // Not stacked (an inactive child): where it would go among the others.
        for (const Transform* sibling : transform().children()) {
            const Widget* w = layoutWidget(*sibling);
            if (!w) continue;
            if (w == &child) break;
            y += ownHeight(*w, container) + spacing;
        }
    }
    Widget::Rect r;
    r.y = y;
    r.height = ownHeight(child, container);
    if (controlChildWidth) {
        r.x = container.x + paddingLeft;
        r.width = container.width - paddingLeft - paddingRight;
    } else {
        // In a container at x 0 and 200 wide, centred anchors, size.x 100 and offset 10 give width
        // 100, centre 110 and x 60.
        r.width = (child.anchorMax.x - child.anchorMin.x) * container.width + child.size.x;
        const float centre = container.x + (child.anchorMin.x + child.anchorMax.x) * 0.5f * container.width +
                             child.offsetPosition.x;
        r.x = centre - r.width * 0.5f;
    }
    return r;
}

float VerticalLayoutGroup::contentHeight(Widget::Rect container) const {
    float h = paddingTop + paddingBottom;
    int n = 0;
    for (const Transform* child : transform().children())
        if (const Widget* w = layoutWidget(*child)) {
            h += ownHeight(*w, container);
            ++n;
        }
    // Three children have two gaps. Without the test an empty group would lose one spacing from
    // its padding.
    if (n > 1) h += spacing * static_cast<float>(n - 1);
    return h;
}

} // namespace bl
