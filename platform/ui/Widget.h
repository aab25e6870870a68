#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/EventBinding.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/scene/Vec3.h"

namespace bl {

class Canvas;
class Scene;
class VerticalLayoutGroup;

// The base of every interface widget: retained state that the window face draws and that tests and
// the scenario driver read and act on. Widgets draw nothing themselves.
//
// LAYOUT (x and y of the Vec3 fields are used; z is ignored)
//   Rectangles are in the canvas's reference pixels, origin at the top left, y growing downwards.
//   A widget is placed in its parent rect: the rect of the first widget on the nearest ancestor object
//   that has one, else the rect of the canvas above it (a widget on the canvas object itself sits in
//   the canvas), else a 1280x720 reference rect.
//     anchorMin, anchorMax  fractions (0..1) of the parent rect, (0,0) top left, (1,1) bottom right.
//                           Equal anchors pin the widget to a point; different anchors stretch it.
//     size                  the widget's size in pixels beyond the anchors' span:
//                           width = (anchorMax.x - anchorMin.x) * parent.width + size.x
//     offsetPosition        where the widget's centre sits relative to the centre of the anchors:
//                           centre.x = parent.x + (anchorMin.x + anchorMax.x) / 2 * parent.width + offset.x
//   So the defaults (anchors 0.5, size 100x100) give a 100x100 box at the parent's centre, and anchors
//   (0,0)-(1,1) with size 0 fill the parent. Widgets sharing an object should share one layout.
//   A root canvas's rect takes the view's aspect (see Canvas), so anchors to the parent's edges follow
//   the window's edges.
//   A VerticalLayoutGroup on the parent object overrides the placement of its children: it stacks them
//   in sibling order (see there), and every widget of a child object takes the place it gives.
//
// DRAW ORDER: canvases by sortOrder, then each canvas's tree depth first in sibling order, the
// widgets of one object in component order. Later widgets are drawn on top.
class Widget : public Component {
public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
        bool contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
        bool operator==(const Rect&) const = default;
    };

    bool raycastTarget = true; // whether the pointer hits this widget (the window face's hit test)
    Color color;
    Vec3 anchorMin{0.5f, 0.5f, 0};
    Vec3 anchorMax{0.5f, 0.5f, 0};
    Vec3 offsetPosition{};
    Vec3 size{100, 100, 0};

    // Active in the hierarchy, enabled, and every canvas above it shown (enabled, its target camera looking).
    bool visible() const;
    bool hovered() const { return hovered_; }

    void onPointerEnter() override { hovered_ = true; }
    void onPointerExit() override { hovered_ = false; }
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void awake() override { woken_ = true; }

    // The widget's rectangle in its canvas's reference pixels (see LAYOUT).
    //
    // Rects are cached, because list entries below a layout group would otherwise cost a walk over
    // their siblings each (quadratic for long lists). A cached rect is reused only within one frame
    // and while the scene's transform epoch is unchanged (moves, parenting and sibling order bump it,
    // and so do widgets, canvases and layout groups being enabled, disabled, added or removed), the
    // widget's own layout fields and those of its ancestors and layout group read as they did, and
    // the widget's parent rect is the same. A layout field of a *sibling* in a layout group, written
    // directly, shows in this widget's rect from the next frame or the next drawOrder, which checks
    // every shown widget's fields.
    Rect rect() const;
    // Where drawing is clipped: the overlap of the rects of the visible masks on the ancestor objects;
    // none when no mask is above.
    std::optional<Rect> clipRect() const;
    // The rect inside its masks: what of it can show.
    Rect shownRect() const;
    // Whether any of its rect lies inside its root canvas's rect, which covers the view. A widget
    // parked outside (moved off by its window's closing, say) is neither drawn nor hit.
    bool onCanvas() const;

    // The visible widgets under every enabled root canvas, in draw order.
    static std::vector<Widget*> drawOrder(Scene& scene);

protected:
    // The fields every widget lists; each widget's describe calls this first.
    template <class T> static void describeWidget(TypeBuilder<T>& t) {
        t.field("raycastTarget", static_cast<bool T::*>(&Widget::raycastTarget));
        t.field("color", static_cast<Color T::*>(&Widget::color));
        t.field("anchorMin", static_cast<Vec3 T::*>(&Widget::anchorMin));
        t.field("anchorMax", static_cast<Vec3 T::*>(&Widget::anchorMax));
        t.field("offsetPosition", static_cast<Vec3 T::*>(&Widget::offsetPosition));
        t.field("size", static_cast<Vec3 T::*>(&Widget::size));
    }

    // True once awake has run. Before that (while a scene file sets fields) state writes through
    // properties stay silent: the bindings' targets may not be awake yet.
    bool woken() const { return woken_; }

    // Fires every binding in order; a failing binding is logged and the rest still run. The list is
    // copied first, so a handler may change it.
    void notify(const std::vector<EventBinding>& bindings, std::span<const Value> args, std::string_view event);

private:
    friend class VerticalLayoutGroup;

    // Where this widget is placed, found by walking the ancestors: kept while the epoch holds.
    struct Placement {
        std::uint64_t epoch = ~std::uint64_t{0};
        const Widget* parentWidget = nullptr;
        const Canvas* canvas = nullptr; // own canvas, or the nearest one above when no widget is
        const Canvas* root = nullptr;   // the outermost canvas on the way up, own included
        const VerticalLayoutGroup* layout = nullptr;
        const Widget* layoutEntry = nullptr; // the first widget of this object, which the layout places
    };
    struct RectCache {
        std::uint64_t epoch = ~std::uint64_t{0};
        unsigned long long frame = 0;
        Vec3 anchorMin, anchorMax, offsetPosition, size;
        Rect parent;
        Rect result;
        bool placedByLayout = false; // the layout group holds the rect; only the fields are kept here
    };

    const Placement& placement(std::uint64_t epoch) const;
    // rect() with the scene's epoch and frame read once for the whole walk up the ancestors.
    Rect rectAt(std::uint64_t epoch, unsigned long long frame) const;
    bool layoutFieldsChangedSinceCached() const;

    bool hovered_ = false;
    bool woken_ = false;
    mutable Placement placement_;
    mutable RectCache cache_;
};

} // namespace bl
