#pragma once
// Splits a frame's time between the physics, the crowd and the rest (game logic), measured inside
// the real frame. Only the physics has a fixed step and only the crowd a frame step among the scene's
// systems, and the systems run right after the components of their phase. A component added last
// runs last in its phase and notes the time; a system added last runs after all the others and
// adds the time since that note: in the fixed phase the physics' step, in the update phase the
// crowd's. Components spawned after the marker run between the two and count as physics or crowd.
#include <chrono>
#include <memory>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scene/TypeBuilder.h"

namespace bl::bench {

struct PhaseTimes {
    using Clock = std::chrono::steady_clock;
    Clock::time_point fixedMark, updateMark;
    double physics = 0, crowd = 0; // seconds, summed
    long fixedSteps = 0;
};

class PhaseMarker : public Component {
    BL_COMPONENT(PhaseMarker)
public:
    PhaseTimes* times = nullptr;
    void fixedUpdate() override {
        if (times) times->fixedMark = PhaseTimes::Clock::now();
    }
    void update() override {
        if (times) times->updateMark = PhaseTimes::Clock::now();
    }
};
inline const TypeInfo& PhaseMarker::staticType() {
    static const TypeInfo info = buildTypeInfo<PhaseMarker>();
    return info;
}
inline void PhaseMarker::describe(TypeBuilder<PhaseMarker>&) {}

class PhaseClockSystem : public SceneSystem {
public:
    explicit PhaseClockSystem(PhaseTimes& times) : times_(times) {}
    void fixedStep(double) override {
        times_.physics += std::chrono::duration<double>(PhaseTimes::Clock::now() - times_.fixedMark).count();
        ++times_.fixedSteps;
    }
    void frameStep(double) override {
        times_.crowd += std::chrono::duration<double>(PhaseTimes::Clock::now() - times_.updateMark).count();
    }

private:
    PhaseTimes& times_;
};

// Puts the marker and the system into the engine's scene; the times go to `times`, which must
// outlive the scene. Steps one frame so that the marker has started.
inline void installPhaseClock(Engine& engine, PhaseTimes& times) {
    Scene& scene = *engine.scene();
    GameObject& o = scene.createObject("PhaseMarker");
    o.addComponent<PhaseMarker>().times = &times;
    scene.activate(o);
    scene.addSystem(std::make_unique<PhaseClockSystem>(times));
    engine.step(1.0 / 60);
    times = PhaseTimes{};
}

} // namespace bl::bench
