#include "platform/ui/UIPointer.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"

namespace bl {
namespace {

struct Point {
    float x, y;
};

// The reference rect of the outermost canvas above the object, which the window face stretches
// over the screen; the default reference rect when there is none.
Widget::Rect rootCanvasRect(const GameObject& o) {
    Widget::Rect r{0, 0, 1280, 720};
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* canvas = p->getComponent<Canvas>()) r = canvas->rect();
    return r;
}

Point toScreen(const GameObject& o, float x, float y) {
    Widget::Rect root = rootCanvasRect(o);
    return {(x - root.x) / root.width, (y - root.y) / root.height};
}

bool isPartOf(const GameObject& o, const GameObject& whole) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p == &whole) return true;
    return false;
}

// Whether the widget's shown area (its rect clipped by its masks) holds the screen point.
bool shownAt(const Widget& w, Point at) {
    Widget::Rect r = w.rect();
    if (auto clip = w.clipRect()) {
        float x0 = std::max(r.x, clip->x), y0 = std::max(r.y, clip->y);
        float x1 = std::min(r.x + r.width, clip->x + clip->width), y1 = std::min(r.y + r.height, clip->y + clip->height);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    Widget::Rect root = rootCanvasRect(w.gameObject());
    return r.contains(at.x * root.width + root.x, at.y * root.height + root.y);
}

} // namespace

// By index over the count at the start: a hook may add components to the object.
void UIPointer::enter(GameObject& object) {
    if (object.destroyed() || !object.activeInHierarchy()) return;
    const std::size_t n = object.components().size();
    for (std::size_t i = 0; i < n && i < object.components().size(); ++i)
        if (Component& c = *object.components()[i]; c.isActiveAndEnabled()) c.onPointerEnter();
}

void UIPointer::leave(GameObject& object) {
    const std::size_t n = object.components().size();
    for (std::size_t i = 0; i < n && i < object.components().size(); ++i)
        if (Component& c = *object.components()[i]; !c.destroyed()) c.onPointerExit();
}

bool UIPointer::click(GameObject& object) {
    for (const auto& c : object.components()) {
        if (c->destroyed()) continue;
        // As a pointer would: a widget drawn over the control takes the click instead.
        if (auto* button = dynamic_cast<Button*>(c.get())) return !covered(*button) && button->click();
        if (auto* toggle = dynamic_cast<Toggle*>(c.get())) return !covered(*toggle) && toggle->click();
    }
    return false;
}

bool UIPointer::slide(GameObject& object, float value) {
    auto* slider = object.getComponent<Slider>();
    if (!slider || covered(*slider)) return false;
    return slider->slide(value);
}

bool UIPointer::covered(const Widget& widget) {
    if (!widget.visible()) return false;
    const GameObject& own = widget.gameObject();
    const Widget::Rect r = widget.rect();
    const Point centre = toScreen(own, r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    const auto order = Widget::drawOrder(own.scene());
    auto it = std::find(order.begin(), order.end(), &widget);
    if (it == order.end()) return false;
    for (++it; it != order.end(); ++it) {
        const Widget& above = **it;
        if (!above.raycastTarget || isPartOf(above.gameObject(), own)) continue;
        if (shownAt(above, centre)) return true;
    }
    return false;
}

} // namespace bl
