#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/time/Scheduler.h"
#include "platform/scene/SceneSystem.h"

namespace bl {

class Engine;

// The live objects of one loaded scene and the frame that runs them.
//
// A frame (step) runs these phases, each over a list fixed when the phase begins:
//   1. start       components woken before this frame get start()
//   2. fixed       zero or more fixed steps from the time accumulator: fixedUpdate(), then systems
//   3. update      update(), then the systems' frame step
//   4. due         delayed calls and routines that are due, in due order then scheduling order
//   5. late        lateUpdate(), then the systems' late step
// Objects created during a phase are woken at once but take part only from the next frame; objects
// destroyed during a phase are skipped for the rest of it and removed when it ends. When something is
// removed, every Ref to it reads null from then on.
class Scene {
public:
    Scene(Engine& engine, int number, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Engine& engine() const { return *engine_; }
    int number() const { return number_; }
    const std::string& name() const { return name_; }
    Scheduler& scheduler() { return scheduler_; }

    // A new object, not yet live: its components wake when `activate` is called on it (or an ancestor).
    // Code that builds objects by hand calls activate when they are wired up.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Makes a freshly built object tree live: awake and onEnable for every active component.
    void activate(GameObject& root);
    // Destroys an object and its children at the end of the current phase (or after `delay` seconds).
    void destroy(GameObject& object, double delay = 0);
    void destroy(Component& component);

    // Runs one frame of `dt` real seconds (the engine has already advanced the clocks).
    void step();

    // Every object in scene order (creation order), including inactive ones.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    const std::vector<Transform*>& roots() const { return roots_; }
    // The first active object at "Root/Child" (also matches an object name at any depth when the path
    // has no '/': as the game's find-by-name does).
    GameObject* find(std::string_view path) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    template <class T> T* findComponent(bool includeInactive = false) const;
    template <class T> std::vector<T*> findComponents(bool includeInactive = false) const;

    // Grows whenever any transform changes (also sibling order), so that systems mirroring world
    // poses (physics, drawing) resync only when something moved.
    std::uint64_t transformEpoch() const { return transformEpoch_; }
    std::uint64_t touchTransforms() { return ++transformEpoch_; }

    void addSystem(std::unique_ptr<SceneSystem> system);
    template <class S> S* system() const;

    // Internal: called by GameObject and Component.
    void onComponentAdded(Component& c);
    void onActiveChanged(GameObject& o);
    void onEnabledChanged(Component& c);

private:
    enum class Phase { None, Start, Fixed, Update, Due, Late };
    void wake(GameObject& o);
    void refreshLive(Component& c);
    void setHierarchyActive(GameObject& o, bool parentActive);
    void flushDestroyed();
    void retire(Component& c);
    // Walks the live components of one per-frame hook (kFixedPhase, ...) in scene order.
    template <class Fn> void eachComponent(unsigned hook, Fn&& fn);
    void setLive(Component& c, bool on);

    // Fixed steps one frame may take at time scale 1 (more in proportion when faster).
    static constexpr int kMaxFixedSteps = 8;

    Engine* engine_;
    int number_;
    std::string name_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;   // all components in creation order; null once removed
    std::vector<Component*> toStart_;
    std::vector<GameObject*> toDestroy_;
    std::vector<Component*> toDestroyComponents_;
    double fixedAccumulator_ = 0;
    std::uint64_t transformEpoch_ = 0;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    // Per hook (fixed, update, late): the live components whose class overrides it, by scene index.
    std::vector<Component*> hookLists_[3];
    std::uint64_t hookListsVersion_ = 0; // grows whenever a list changes
    std::size_t nullCount_ = 0;
    std::uint64_t nextSerial_ = 0;
    // What findComponents found last, by type and whether inactive ones count: the matches (as the
    // type's own pointers), kept until the scene's membership changes: a component added, destroyed
    // or removed, enabled or disabled, or an object's activity in the hierarchy changed.
    struct Found {
        std::uint64_t epoch = 0;
        std::vector<void*> matches;
    };
    mutable std::map<std::pair<std::type_index, bool>, Found> found_;
    std::uint64_t membershipEpoch_ = 1;
    void touchMembership() { ++membershipEpoch_; }
    Phase phase_ = Phase::None;
    bool tearingDown_ = false;

    friend class Transform;
};

template <class T> T* Scene::findComponent(bool includeInactive) const {
    for (auto* c : components_)
        if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed() && (includeInactive || c->isActiveAndEnabled()))
            return t;
    return nullptr;
}

template <class T> std::vector<T*> Scene::findComponents(bool includeInactive) const {
    Found& f = found_[{std::type_index(typeid(T)), includeInactive}];
    if (f.epoch != membershipEpoch_) {
        f.matches.clear();
        for (auto* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->destroyed() && (includeInactive || c->isActiveAndEnabled()))
                f.matches.push_back(t);
        f.epoch = membershipEpoch_;
    }
    std::vector<T*> out;
    out.reserve(f.matches.size());
    for (void* m : f.matches) out.push_back(static_cast<T*>(m));
    return out;
}

template <class S> S* Scene::system() const {
    for (const auto& s : systems_)
        if (auto* p = dynamic_cast<S*>(s.get())) return p;
    return nullptr;
}

} // namespace bl
