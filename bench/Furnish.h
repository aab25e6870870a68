#pragma once
// Furniture for the drawing benchmarks: rows of tables from the back of the cafe's hall, each with a
// case, a screen and a keyboard on top and a chair in front (five items a table); past 200 items the
// rows go on across the street outside the front wall, always on the ground (an item set down where
// there is none would fall for ever and keep the physics awake). The items are left to settle, as
// placed items have.
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"

namespace bl::bench {

inline void furnish(Engine& engine, int items) {
    Scene& scene = *engine.scene();
    TemplateLibrary& templates = engine.templates();
    const char* parts[] = {"case1", "screen1", "keyboard1", "chair1"};
    const Vec3 offsets[] = {{-0.45f, 0.745f, 0}, {0.05f, 0.745f, -0.18f}, {0.05f, 0.745f, 0.1f}, {0, 0.01f, 0.65f}};
    constexpr int kHallTables = 40, kStreetColumns = 28;
    for (int i = 0; i < items / 5; ++i) {
        const int s = i - kHallTables;
        const Vec3 at = i < kHallTables
            ? Vec3{static_cast<float>(i % 8) * 1.45f - 5.1f, 0, static_cast<float>(i / 8) * 1.6f - 3.6f}
            : Vec3{static_cast<float>(s % kStreetColumns) * 1.45f - 19.6f, 0, static_cast<float>(s / kStreetColumns) * 1.6f + 6.0f};
        templates.spawn(scene, templates.get("table1"), at, Quat::identity());
        for (int p = 0; p < 4; ++p) templates.spawn(scene, templates.get(parts[p]), at + offsets[p], Quat::identity());
    }
    // Three seconds: long enough for the physics to put bodies at rest to sleep, as it does placed items.
    for (int f = 0; f < 180; ++f) engine.step(1.0 / 60);
}

} // namespace bl::bench
