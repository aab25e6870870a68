/*
 * Implements the object's side of the scene tree. Parent and child links live in the Transform, so
 * lookups and paths here walk transforms and step back to their objects. Whatever affects waking
 * is handed to the Scene: setActive and addComponent record the change first and then notify it,
 * since the Scene reads the new state during that call.
 */
#include "platform/scene/GameObject.h"

#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace bl {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Refs read null before the components and the transform go.
    life_.expire();
}

GameObject* GameObject::parent() const {
    return transform_.parent() ? &transform_.parent()->gameObject() : nullptr;
}

// Only the object's own flag changes here; the scene works out activeInHierarchy_ for it and its
// descendants.
void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    scene_->onActiveChanged(*this);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent(); o; o = o->parent()) p = o->name_ + "/" + p;
    return p;
}

// An empty path gives the object itself, and ".." above a root gives null. Empty parts are
// skipped, so "A//B" acts as "A/B". The first child of a matching name is taken with no return to
// later namesakes.
GameObject* GameObject::findChild(std::string_view relativePath) const {
    const GameObject* at = this;
    while (!relativePath.empty()) {
        auto slash = relativePath.find('/');
        std::string_view part = relativePath.substr(0, slash);
        relativePath = slash == std::string_view::npos ? std::string_view{} : relativePath.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent();
            if (!at) return nullptr;
            continue;
        }
        const GameObject* next = nullptr;
        for (auto* c : at->transform_.children())
            if (!c->gameObject().destroyed_ && c->gameObject().name_ == part) { next = &c->gameObject(); break; }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<GameObject*>(at);
}

Component& GameObject::addComponent(std::unique_ptr<Component> c, const TypeInfo* type) {
    // Set before the scene hears of the component, because it reads the owner to decide whether to
    // wake it.
    c->owner_ = this;
    c->type_ = type;
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->onComponentAdded(ref);
    return ref;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->destroyed() && c->typeName() == typeName) return c.get();
    return nullptr;
}

void GameObject::collectTree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto* c : transform_.children()) c->gameObject().collectTree(out);
}

void GameObject::collectInChildren(std::vector<GameObject*>& out, bool includeInactive) const {
    // An inactive object cuts off its whole subtree, so descendants are not looked at.
    if (destroyed_ || (!includeInactive && !activeInHierarchy_)) return;
    out.push_back(const_cast<GameObject*>(this));
    for (auto* c : transform_.children()) c->gameObject().collectInChildren(out, includeInactive);
}

} // namespace bl
