#pragma once

namespace bl {

// A per-scene engine service that takes part in the frame (physics, navigation, animation, the
// interface). The scene calls these at fixed points of the frame, in the order the systems were added.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void fixedStep(double /*dt*/) {}  // after the components' fixed steps
    virtual void frameStep(double /*dt*/) {}  // after the components' per-frame steps, before due calls
    virtual void lateStep(double /*dt*/) {}   // after the late steps
};

} // namespace bl
