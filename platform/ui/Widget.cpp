/*
 * Works out where widgets sit, what part of them can show and the order they are drawn in. rect()
 * reads the epoch and frame once and hands them to rectAt, which gets its ancestors from
 * placement(), recurses up through parent widgets, then asks the layout group or computes from the
 * anchors. drawOrder walks the root canvases' trees and touches the transforms when it finds a
 * layout field changed since it was cached. Const methods write both caches, so rects must not be
 * asked for from several threads at once.
 */
#include "platform/ui/Widget.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/ui/Mask.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace bl {
namespace {

constexpr Widget::Rect kDefaultRect{0, 0, 1280, 720};

// Areas that do not meet give a zero length, not a negative one: spans 0 to 10 and 20 to 30 give
// max(0, 10 - 20) = 0.
Widget::Rect overlap(Widget::Rect a, Widget::Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Which component types are widgets, asked once per type and walk: a failed dynamic_cast compares
// type names, and the draw walk asks it of every component under every canvas.
class WidgetKinds {
public:
    Widget* widget(Component& c) {
        const TypeInfo* type = c.typeInfo();
        // Without a type descriptor there is no key to remember the answer under, so the cast runs
        // each time.
        if (!type) return dynamic_cast<Widget*>(&c);
        for (const auto& [t, is] : known_)
            if (t == type) return is ? static_cast<Widget*>(&c) : nullptr;
        Widget* w = dynamic_cast<Widget*>(&c);
        known_.emplace_back(type, w != nullptr);
        return w;
    }
    static bool isCanvas(const Component& c) { return c.typeInfo() == &Canvas::staticType(); }
    static Canvas* canvasOf(const GameObject& o) {
        for (const auto& c : o.components())
            if (isCanvas(*c) && !c->destroyed()) return static_cast<Canvas*>(c.get());
        return nullptr;
    }

private:
    std::vector<std::pair<const TypeInfo*, bool>> known_;
};

// An object whose Animator shows its widgets only while a bool is true, and that bool is false.
bool foldedAway(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (c->typeInfo() != &Animator::staticType() || c->destroyed()) continue;
        const auto& anim = static_cast<const Animator&>(*c);
        // A disabled Animator folds nothing away, whatever its bool says.
        if (!anim.showWhile.empty() && anim.isActiveAndEnabled() && !anim.getBool(anim.showWhile)) return true;
    }
    return false;
}

// Starts at the parent, so a canvas on the object itself does not count.
bool hasCanvasAbove(const GameObject& o) {
    for (const GameObject* p = o.parent(); p; p = p->parent())
        if (WidgetKinds::canvasOf(*p)) return true;
    return false;
}

// An early return drops the whole subtree. An object's widgets go in before its children's, which
// puts children on top.
void collect(const GameObject& o, WidgetKinds& kinds, std::vector<Widget*>& out) {
    if (o.destroyed() || !o.activeInHierarchy()) return;
    if (auto* canvas = WidgetKinds::canvasOf(o); canvas && !canvas->shown()) return;
    if (foldedAway(o)) return;
    for (const auto& c : o.components())
        if (auto* w = kinds.widget(*c); w && w->isActiveAndEnabled()) out.push_back(w);
    for (const Transform* child : o.transform().children()) collect(child->gameObject(), kinds, out);
}

} // namespace

// Applies the same tests as collect, but upwards from one widget; a change to either must be made
// in both.
bool Widget::visible() const {
    if (!isActiveAndEnabled()) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        if (auto* canvas = o->getComponent<Canvas>(); canvas && !canvas->shown()) return false;
        if (foldedAway(*o)) return false;
    }
    return true;
}

void Widget::onEnable() { scene().touchTransforms(); }

void Widget::onDisable() {
    // A widget switched off under the pointer must not come back still marked as hovered.
    hovered_ = false;
    scene().touchTransforms();
}

// Placements hold raw pointers to ancestor widgets; the new epoch makes descendants look them up
// again instead of following one to a destroyed widget.
void Widget::onDestroy() { scene().touchTransforms(); }

const Widget::Placement& Widget::placement(std::uint64_t epoch) const {
    Placement& p = placement_;
    if (p.epoch == epoch) return p;
    p = Placement{};
    p.epoch = epoch;
    const GameObject& own = gameObject();
    for (const GameObject* o = &own; o; o = o->parent())
        if (auto* c = WidgetKinds::canvasOf(*o)) p.root = c;
    // A widget beside a canvas is measured against that canvas, so parentWidget and layout stay
    // null.
    if (auto* canvas = own.getComponent<Canvas>()) {
        p.canvas = canvas;
        return p;
    }
    for (const GameObject* o = own.parent(); o; o = o->parent()) {
        // The widget is asked for first, so on an object with both, it wins over the canvas.
        if (auto* w = o->getComponent<Widget>()) { p.parentWidget = w; break; }
        if (auto* c = o->getComponent<Canvas>()) { p.canvas = c; break; }
    }
    if (const GameObject* parent = own.parent())
        if (auto* layout = parent->getComponent<VerticalLayoutGroup>()) {
            p.layout = layout;
            p.layoutEntry = own.getComponent<Widget>();
        }
    return p;
}

Widget::Rect Widget::rect() const {
    const Scene& s = scene();
    return rectAt(s.transformEpoch(), s.engine().time().frameCount);
}

Widget::Rect Widget::rectAt(std::uint64_t epoch, unsigned long long frame) const {
    const Placement& p = placement(epoch);
    Rect parent = kDefaultRect;
    if (p.parentWidget) parent = p.parentWidget->rectAt(epoch, frame);
    else if (p.canvas) parent = p.canvas->rect();
    RectCache& c = cache_;
    // A layout group on the parent places this object; its widgets share the place it gives.
    if (p.layout && p.layout->enabled() && p.layoutEntry) {
        // Stores the fields for layoutFieldsChangedSinceCached but no result. The final true keeps
        // the test below from returning the empty rect once the group is disabled.
        c = RectCache{p.epoch, 0, anchorMin, anchorMax, offsetPosition, size, parent, {}, true};
        return p.layout->placeChild(*p.layoutEntry, parent);
    }
    if (c.epoch == p.epoch && c.frame == frame && !c.placedByLayout && c.parent == parent && c.anchorMin == anchorMin &&
        c.anchorMax == anchorMax && c.offsetPosition == offsetPosition && c.size == size)
        return c.result;
    // In the default 1280x720 parent, centred anchors and size 100x100 give centre (640, 360) and
    // a rect starting at (590, 310).
    float width = (anchorMax.x - anchorMin.x) * parent.width + size.x;
    float height = (anchorMax.y - anchorMin.y) * parent.height + size.y;
    float centreX = parent.x + (anchorMin.x + anchorMax.x) * 0.5f * parent.width + offsetPosition.x;
    float centreY = parent.y + (anchorMin.y + anchorMax.y) * 0.5f * parent.height + offsetPosition.y;
    const Rect r{centreX - width * 0.5f, centreY - height * 0.5f, width, height};
    c = RectCache{p.epoch, frame, anchorMin, anchorMax, offsetPosition, size, parent, r, false};
    return r;
}

bool Widget::layoutFieldsChangedSinceCached() const {
    const RectCache& c = cache_;
    // The all-ones epoch marks a rect that was never asked for, so there is nothing to compare
    // with.
    if (c.epoch == ~std::uint64_t{0}) return false;
    return !(c.anchorMin == anchorMin && c.anchorMax == anchorMax && c.offsetPosition == offsetPosition && c.size == size);
}

// Masks count from the parent up, so one on the widget's own object does not clip it. An empty
// optional means unclipped; a rect of zero area means nothing shows.
std::optional<Widget::Rect> Widget::clipRect() const {
    std::optional<Rect> clip;
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* mask = o->getComponent<Mask>(); mask && mask->visible())
            clip = clip ? overlap(*clip, mask->rect()) : mask->rect();
    return clip;
}

Widget::Rect Widget::shownRect() const {
    const Rect r = rect();
    if (auto clip = clipRect()) return overlap(r, *clip);
    return r;
}

bool Widget::onCanvas() const {
    const Canvas* root = placement(scene().transformEpoch()).root;
    const Rect r = rect(), c = root ? root->rect() : kDefaultRect;
    // A span of no length (a label drawn around a point) counts when its point is inside.
    auto meets = [](float a, float len, float b, float blen) {
        // Spans that only touch do not meet: x -100 with width 100 ends at 0, which is not past a
        // canvas starting at 0. A point at 0 does count.
        return len > 0 ? a < b + blen && a + len > b : a >= b && a <= b + blen;
    };
    return meets(r.x, r.width, c.x, c.width) && meets(r.y, r.height, c.y, c.height);
}

std::vector<Widget*> Widget::drawOrder(Scene& scene) {
    std::vector<Canvas*> roots;
    // Nested canvases are reached through their root's tree; listing them as roots too would add
    // their widgets twice.
    for (Canvas* c : CanvasSet::of(scene).canvases(scene))
        if (c->isActiveAndEnabled() && !hasCanvasAbove(c->gameObject())) roots.push_back(c);
    // Stable, so canvases with equal sortOrder keep the order CanvasSet gave them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<Widget*> out;
    WidgetKinds kinds;
    for (auto* canvas : roots) collect(canvas->gameObject(), kinds, out);
    // A layout field written directly changes the places of its siblings too: start the cache over.
    for (const Widget* w : out)
        if (w->layoutFieldsChangedSinceCached()) {
            // One touch outdates the cached rects of the whole scene, so the search can stop at
            // the first change.
            scene.touchTransforms();
            break;
        }
    return out;
}

void Widget::notify(const std::vector<EventBinding>& bindings, std::span<const Value> args, std::string_view event) {
    // A handler may destroy this widget (a close button removing its dialog), so nothing of `this` is
    // touched once the first binding has run.
    const std::vector<EventBinding> copy = bindings;
    // The span does not own its values, and a handler may free what it points to.
    const std::vector<Value> argsCopy(args.begin(), args.end());
    Log& log = engine().log();
    // Built before any binding fires, because the path and type name are read from this widget.
    const std::string where = gameObject().path() + ":" + std::string(typeName()) + "." + std::string(event) + ": ";
    for (const auto& binding : copy)
        if (auto err = binding.fire(argsCopy); !err.empty()) log.error(where + err);
}

} // namespace bl
