/*
 * Picks the boxes big enough to hide things and tests bounds against them. gather has to run first
 * with the frame's eye, which it stores in the space of each panel; hides then follows sight lines
 * from there. Panels point into the gathered list, so self is matched by address.
 */
#include "platform/window/Occluders.h"

#include <algorithm>
#include <cmath>

namespace bl {

void Occluders::gather(const std::vector<DrawList::Item>& opaque, Vec3 eye, float minSpan) {
    panels_.clear();
    constexpr float margin = 0.01f; // metres
    for (const DrawList::Item& item : opaque) {
        if (item.shape != DrawList::Shape::Box) continue;
        const Vec3 axes{item.model.column(0).length(), item.model.column(1).length(), item.model.column(2).length()};
        const int wide = (axes.x >= minSpan) + (axes.y >= minSpan) + (axes.z >= minSpan);
        // A box 0.02 thick or less would have nothing left once the margin comes off both sides;
        // at 0.2 thick the half size is 0.5 - 0.01 / 0.2 = 0.45.
        if (wide < 2 || std::min({axes.x, axes.y, axes.z}) <= 2 * margin) continue;
        Panel p;
        p.toLocal = item.model.affineInverse();
        p.half = {0.5f - margin / axes.x, 0.5f - margin / axes.y, 0.5f - margin / axes.z};
        p.eye = p.toLocal.transformPoint(eye);
        p.item = &item;
        // An eye inside the panel sees nothing past it; that is no reason to hide the rest.
        if (std::abs(p.eye.x) <= 0.5f && std::abs(p.eye.y) <= 0.5f && std::abs(p.eye.z) <= 0.5f) continue;
        panels_.push_back(p);
    }
}

bool Occluders::segmentCrosses(const Panel& p, Vec3 to) {
    const Vec3 a = p.eye, b = p.toLocal.transformPoint(to);
    float t0 = 0, t1 = 1;
    const float from[3] = {a.x, a.y, a.z}, d[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, h[3] = {p.half.x, p.half.y, p.half.z};
    for (int k = 0; k < 3; ++k) {
        if (std::abs(d[k]) < 1e-9f) {
            if (std::abs(from[k]) > h[k]) return false;
            continue;
        }
        // The line enters this pair of faces at u and leaves at v; t0 to t1 is the stretch inside
        // the pairs tested so far, from the eye at 0 to the corner at 1.
        float u = (-h[k] - from[k]) / d[k], v = (h[k] - from[k]) / d[k];
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return true;
}

bool Occluders::hides(Vec3 min, Vec3 max, const DrawList::Item* self) const {
    for (const Panel& p : panels_) {
        if (p.item == self) continue;
        bool all = true;
        for (int c = 0; all && c < 8; ++c)
            all = segmentCrosses(p, {c & 1 ? max.x : min.x, c & 2 ? max.y : min.y, c & 4 ? max.z : min.z});
        if (all) return true;
    }
    return false;
}

} // namespace bl
