#pragma once
#include <vector>

#include "platform/scene/SceneSystem.h"

namespace bl {

class Canvas;
class Scene;

// The scene's live canvases in scene order, found by a walk over every component only after a
// canvas was enabled, disabled or destroyed, so that working out the draw order each frame does not
// scan the whole scene.
class CanvasSet : public SceneSystem {
public:
    static CanvasSet& of(Scene& scene);

    void changed() { dirty_ = true; }
    const std::vector<Canvas*>& canvases(const Scene& scene);

private:
    bool dirty_ = true;
    std::vector<Canvas*> live_;
};

} // namespace bl
