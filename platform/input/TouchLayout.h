#pragma once
#include <vector>

#include "platform/input/InputBindings.h"
#include "platform/scene/Vec3.h"

namespace bl {

// Where the on-screen touch controls sit in a window of width x height pixels. Offsets and sizes
// are pixels of a 1280x720 reference screen, scaled by the smaller of the window's two ratios to it
// (as the root canvases are), so that a cluster laid out at 1280x720 keeps its shape on any screen;
// the anchor is a fraction of the window from its bottom left. A control's centre is
//   x = anchor.x * width + offset.x * scale,   y (from the top) = (1 - anchor.y) * height - offset.y * scale.
class TouchLayout {
public:
    static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;

    struct Area {
        float x = 0, y = 0, w = 0, h = 0; // window pixels, top left origin
        bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
        float centreX() const { return x + w * 0.5f; }
        float centreY() const { return y + h * 0.5f; }
    };

    static float scale(int width, int height);
    static Area area(Vec3 anchor, Vec3 offset, Vec3 size, int width, int height);
    // A stick's place as above; a look area covers the whole window whatever its anchor and size say:
    // widgets, buttons and sticks win over it, so it takes the part of the screen they leave free.
    static Area area(const InputBindings::TouchAxes& axes, int width, int height);
    static Area area(const InputBindings::TouchButton& button, int width, int height) {
        return area(button.anchor, button.offset, button.size, width, height);
    }
    // The heights of the bands along the window's top and bottom edges that the areas take: each area
    // counts to the edge nearer its centre.
    struct Bands {
        float top = 0, bottom = 0;
    };
    static Bands bands(const std::vector<Area>& areas, int height);
    // Every control of the bindings: the touch axes first, then the touch buttons, in file order.
    static std::vector<Area> areas(const InputBindings& bindings, int width, int height);
    // Buttons at the same anchor and offset show as one button that feeds all their names.
    static bool samePlace(const InputBindings::TouchButton& a, const InputBindings::TouchButton& b) {
        return a.anchor.x == b.anchor.x && a.anchor.y == b.anchor.y && a.offset.x == b.offset.x && a.offset.y == b.offset.y;
    }
};

} // namespace bl
