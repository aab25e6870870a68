#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/LifeToken.h"
#include "platform/time/Routine.h"

namespace bl {

class GameObject;
class Transform;
class Scene;
class Engine;
class TypeInfo;
class Collider;
struct Collision;
template <class T> class TypeBuilder;

// Declares a component's class name (used by scene files, selectors and error messages) and its
// field and operation table, which the source file fills with BL_DEFINE_TYPE and describe().
#define BL_COMPONENT(ClassName)                                              \
public:                                                                      \
    static constexpr std::string_view TypeName = #ClassName;                 \
    std::string_view typeName() const override { return TypeName; }         \
    static const ::bl::TypeInfo& staticType();                               \
    static void describe(::bl::TypeBuilder<ClassName>& t);                   \
    unsigned phases() const override {                                       \
        using BlNoHook_ = void (::bl::Component::*)();                          \
        return (std::is_same_v<decltype(&ClassName::fixedUpdate), BlNoHook_> ? 0u : ::bl::Component::kFixedPhase) | \
               (std::is_same_v<decltype(&ClassName::update), BlNoHook_> ? 0u : ::bl::Component::kUpdatePhase) |     \
               (std::is_same_v<decltype(&ClassName::lateUpdate), BlNoHook_> ? 0u : ::bl::Component::kLatePhase);    \
    }                                                                        \
                                                                             \
private:

// A behaviour attached to a game object. The scene calls the hooks in a fixed order:
//   awake      once, when the object is first active in the hierarchy (at load, spawn or activation)
//   onEnable   after awake and whenever the component becomes active and enabled again
//   start      once, at the beginning of the first frame after awake, if active and enabled then
//   fixedUpdate, update, lateUpdate   each frame while active and enabled (fixed steps first)
//   onDisable  when it stops being active and enabled; onDestroy when it is destroyed after awake
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual std::string_view typeName() const = 0;

    // The per-frame hooks the class overrides, so that a frame walks only the components that
    // have work in each phase. BL_COMPONENT works it out from the class; a class without it is
    // walked in every phase.
    static constexpr unsigned kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4;
    virtual unsigned phases() const { return kFixedPhase | kUpdatePhase | kLatePhase; }

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) {}
    // The two colliders stopped touching, or the other one left the world; the report has no contacts.
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onPointerEnter() {}
    virtual void onPointerExit() {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    Engine& engine() const;
    const TypeInfo* typeInfo() const { return type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    // Watched by Refs to this component; it expires when the component is freed.
    const LifeToken& lifeToken() const { return life_; }

    // Delayed calls: `method` must be one of the operations the class lists.
    void invoke(std::string_view method, double delay);
    void invokeRepeating(std::string_view method, double delay, double rate);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;

    // Timed routines; they stop when the object is deactivated or destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    template <class T> T* getComponent() const;

private:
    friend class GameObject;
    friend class Scene;
    LifeToken life_;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool live_ = false; // onEnable has run and onDisable has not
    bool startQueued_ = false;
    std::size_t sceneIndex_ = 0;
};

} // namespace bl

#include "platform/scene/GameObject.h"

template <class T> T* bl::Component::getComponent() const { return owner_->getComponent<T>(); }
