/*
 * Works out where widgets lie, whether they show, what clips them and in which order they draw,
 * and runs their event bindings. A rect is computed on each call by climbing to the nearest widget
 * or canvas above, so nothing is cached. Drawing order comes from walking down from the outermost
 * canvases.
 */
#include "platform/Widget.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mask.h"
#include "platform/Scene.h"
#include "platform/VerticalLayoutGroup.h"

namespace bl {
namespace {

constexpr Widget::Rect kDefaultRect{0, 0, 1280, 720};

// Rects that do not meet give a size of zero, not a negative one: spans 0..10 and 20..30 give x0 =
// 20, x1 = 10, width 0.
Widget::Rect overlap(Widget::Rect a, Widget::Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool hasCanvasAbove(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return true;
    return false;
}

// An object's own widgets go in before its children's, so children draw on top. A hidden canvas or
// inactive object cuts off its whole branch.
void collect(const GameObject& o, std::vector<Widget*>& out) {
    if (o.destroyed() || !o.activeInHierarchy()) return;
    if (auto* canvas = o.getComponent<Canvas>(); canvas && !canvas->shown()) return;
    for (const auto& c : o.components())
        if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->isActiveAndEnabled()) out.push_back(w);
    for (const Transform* child : o.transform().children()) collect(child->gameObject(), out);
}

} // namespace

bool Widget::visible() const {
    if (!isActiveAndEnabled()) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* canvas = o->getComponent<Canvas>(); canvas && !canvas->shown()) return false;
    return true;
}

Widget::Rect Widget::rect() const {
    Rect parent = kDefaultRect;
    if (auto* own = gameObject().getComponent<Canvas>()) {
        parent = own->rect();
    } else {
        // The nearest ancestor with either component wins; on one object the widget goes before
        // the canvas.
        for (const GameObject* o = gameObject().parent(); o; o = o->parent()) {
            if (auto* w = o->getComponent<Widget>()) { parent = w->rect(); break; }
            if (auto* c = o->getComponent<Canvas>()) { parent = c->rect(); break; }
        }
        // A layout group on the parent places this object; its widgets share the place it gives.
        if (const GameObject* p = gameObject().parent())
            if (auto* layout = p->getComponent<VerticalLayoutGroup>(); layout && layout->enabled())
                return layout->placeChild(*gameObject().getComponent<Widget>(), parent);
    }
    // Anchors are fractions of the parent and `size` is added to their span: anchors 0..1 in a
    // width of 1280 with size.x = -40 give a width of 1240, centred on 640, so x = 20.
    float width = (anchorMax.x - anchorMin.x) * parent.width + size.x;
    float height = (anchorMax.y - anchorMin.y) * parent.height + size.y;
    float centreX = parent.x + (anchorMin.x + anchorMax.x) * 0.5f * parent.width + offsetPosition.x;
    float centreY = parent.y + (anchorMin.y + anchorMax.y) * 0.5f * parent.height + offsetPosition.y;
    return {centreX - width * 0.5f, centreY - height * 0.5f, width, height};
}

// The climb starts at the parent, so a mask does not clip its own object. No visible mask above
// means no clip at all, unlike an empty rect.
std::optional<Widget::Rect> Widget::clipRect() const {
    std::optional<Rect> clip;
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* mask = o->getComponent<Mask>(); mask && mask->visible())
            clip = clip ? overlap(*clip, mask->rect()) : mask->rect();
    return clip;
}

std::vector<Widget*> Widget::drawOrder(Scene& scene) {
    std::vector<Canvas*> roots;
    // Nested canvases are left out because collect reaches them through their parents; as roots
    // they would be drawn twice.
    for (auto* canvas : scene.findComponents<Canvas>())
        if (!hasCanvasAbove(canvas->gameObject())) roots.push_back(canvas);
    // The stable sort keeps canvases of equal sortOrder in the order the scene found them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Widget*> out;
    for (auto* canvas : roots) collect(canvas->gameObject(), out);
    return out;
}

void Widget::notify(const std::vector<EventBinding>& bindings, std::span<const Value> args, std::string_view event) {
    // A handler may destroy this widget (a close button removing its dialog), so nothing of `this` is
    // touched once the first binding has run.
    const std::vector<EventBinding> copy = bindings;
    const std::vector<Value> argsCopy(args.begin(), args.end());
    Log& log = engine().log();
    const std::string where = gameObject().path() + ":" + std::string(typeName()) + "." + std::string(event) + ": ";
    for (const auto& binding : copy)
        if (auto err = binding.fire(argsCopy); !err.empty()) log.error(where + err);
}

} // namespace bl
