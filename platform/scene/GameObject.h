#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/LifeToken.h"
#include "platform/scene/Transform.h"

namespace bl {

class Component;
class Scene;
class TypeInfo;

// A thing in the scene: a name, a tag, a layer, an active flag, a transform and its components.
// The scene owns every object; objects own their components.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);
    bool destroyed() const { return destroyed_; }
    // Watched by Refs to this object and its transform; it expires when the object is freed.
    const LifeToken& lifeToken() const { return life_; }

    // "Parent/Child/Grandchild" from the scene's root.
    std::string path() const;
    // A descendant by a relative path "Child/Grandchild", active or not.
    GameObject* findChild(std::string_view relativePath) const;

    // Adds a component; on an object already live in the scene it wakes at once.
    Component& addComponent(std::unique_ptr<Component> c, const TypeInfo* type);
    template <class T> T& addComponent();

    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    void collectInChildren(std::vector<GameObject*>& out, bool includeInactive) const;
    // This object and every descendant, also those marked destroyed (the scene's own bookkeeping).
    void collectTree(std::vector<GameObject*>& out);

    LifeToken life_;
    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false; // the scene has activated it (components wake on activation)
    bool destroyed_ = false;
    std::uint64_t serial_ = 0; // creation order in the scene: objects() is sorted by it
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace bl

#include "platform/scene/Component.h"

namespace bl {

template <class T> T& GameObject::addComponent() {
    return static_cast<T&>(addComponent(std::make_unique<T>(), &T::staticType()));
}

template <class T> T* GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    collectInChildren(all, includeInactive);
    for (auto* o : all)
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<GameObject*> all;
    collectInChildren(all, includeInactive);
    std::vector<T*> out;
    for (auto* o : all)
        for (const auto& c : o->components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    return out;
}

template <class T> T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent())
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
}

} // namespace bl
