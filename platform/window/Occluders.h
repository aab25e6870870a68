#pragma once
#include <vector>

#include "platform/scene/Vec3.h"
#include "platform/window/DrawList.h"
#include "platform/window/Matrix4.h"

namespace bl {

// The large solid panels of a frame (walls, floors, ceilings: opaque boxes at least `minSpan`
// metres in two directions), for leaving out what stands wholly behind one of them. A box is
// hidden when the sight line from the eye to each of its eight corners passes through the same
// panel: what a convex panel hides from a point is itself convex, so the whole box is hidden.
class Occluders {
public:
    void gather(const std::vector<DrawList::Item>& opaque, Vec3 eye, float minSpan = 1.5f);
    // `self` is never taken as hiding itself.
    bool hides(Vec3 min, Vec3 max, const DrawList::Item* self = nullptr) const;
    std::size_t size() const { return panels_.size(); }

private:
    struct Panel {
        Matrix4 toLocal; // world to the unit box
        Vec3 half;       // of the unit box, shrunk a little so that what touches it is not hidden
        Vec3 eye;        // the eye in the box's space
        const DrawList::Item* item;
    };
    static bool segmentCrosses(const Panel& p, Vec3 to);
    std::vector<Panel> panels_;
};

} // namespace bl
