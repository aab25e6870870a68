/*
 * Runs a scene's life cycle: objects are linked into a tree, woken, started, stepped each frame
 * and freed. Components sit in one list in scene order, and live ones also in hook lists sorted by
 * that order, which eachComponent walks during step. Changes to active or enabled state on live
 * objects go through refreshLive, which decides on awake, onEnable and onDisable. Destroying marks
 * its targets at once but frees them in flushDestroyed, which runs immediately outside a frame and
 * at the end of the phase inside one. A new object sleeps until activate reaches it.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeInfo.h"

namespace bl {

Scene::Scene(Engine& engine, int number, std::string name)
    : engine_(&engine), number_(number), name_(std::move(name)), scheduler_(engine.time(), &engine.log()) {}

Scene::~Scene() {
    // Destroy calls made from the hooks below then only mark and queue; a flush would change the
    // lists while these loops walk them.
    tearingDown_ = true;
    // Every woken component hears onDisable and onDestroy, in scene order, before anything is freed.
    for (auto* c : components_) {
        if (!c) continue;
        c->destroyed_ = true;
        touchMembership();
        if (c->live_) { c->live_ = false; c->onDisable(); }
    }
    // A second pass, so that all components have been disabled before the first onDestroy runs.
    for (auto* c : components_)
        if (c && c->awoken_) c->onDestroy();
    // The lists of plain pointers are emptied before objects_, which owns what they point at.
    scheduler_.clear();
    systems_.clear();
    components_.clear();
    roots_.clear();
    objects_.clear();
}

// The object is not live yet, so components added to it wait for activate before they wake.
GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    // Serials rise as objects are appended, which keeps objects_ sorted by serial; flushDestroyed
    // searches on that.
    o.serial_ = nextSerial_++;
    if (parent) {
        o.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&o.transform_);
    } else {
        roots_.push_back(&o.transform_);
    }
    o.activeInHierarchy_ = o.activeSelf_ && (!parent || parent->activeInHierarchy_);
    touchMembership();
    return o;
}

// Wakes a parent before its children. Inactive objects become live too, though their components
// stay asleep: setHierarchyActive wakes only live objects, so without the flag a later
// setActive(true) would do nothing for them.
void Scene::activate(GameObject& root) {
    if (root.destroyed_) return;
    root.live_ = true;
    GameObject* p = root.parent();
    root.activeInHierarchy_ = root.activeSelf_ && (!p || p->activeInHierarchy_);
    touchMembership();
    wake(root);
    // Children by index: a component's awake may add more.
    for (std::size_t i = 0; i < root.transform_.children_.size(); ++i)
        activate(root.transform_.children_[i]->gameObject());
}

void Scene::wake(GameObject& o) {
    // Over a copy: an awake or onDisable may remove a component (at once, outside a frame) or add
    // one (which is woken as it is added).
    std::vector<Component*> list;
    list.reserve(o.components_.size());
    for (const auto& c : o.components_) list.push_back(c.get());
    for (Component* c : list) {
        // Compares addresses only, because a component removed by an earlier one may already be
        // freed and must not be touched.
        const bool stillThere = std::any_of(o.components_.begin(), o.components_.end(),
                                            [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        if (stillThere) refreshLive(*c);
    }
}

// Brings a component in line with its object's state and its own enabled flag. awake runs once,
// when the object is first live and active, even for a disabled component; onEnable waits for the
// flag. Where nothing differs, a repeated call does nothing.
void Scene::refreshLive(Component& c) {
    GameObject& o = *c.owner_;
    auto objectLive = [&] { return o.live_ && o.activeInHierarchy_ && !c.destroyed_; };
    if (!objectLive()) {
        if (c.live_) { setLive(c, false); c.onDisable(); }
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
        // awake may have switched the object off. That change found the component not yet live and
        // had nothing to disable, so going on would enable it on an inactive object.
        if (!objectLive()) return;
    }
    if (c.enabled_ && !c.live_) {
        // Marked live before onEnable runs, so that a component disabling itself there is seen as
        // live and gets its onDisable.
        setLive(c, true);
        // Switching off and on again before the first frame must not queue a second start.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            toStart_.push_back(&c);
        }
        c.onEnable();
    } else if (!c.enabled_ && c.live_) {
        setLive(c, false);
        c.onDisable();
    }
}

void Scene::onComponentAdded(Component& c) {
    // The index is the component's place in scene order; the hook lists are sorted by it and
    // retire finds the slot through it.
    c.sceneIndex_ = components_.size();
    components_.push_back(&c);
    touchMembership();
    if (c.owner_->live_) refreshLive(c);
}

void Scene::onEnabledChanged(Component& c) {
    touchMembership();
    if (c.owner_->live_) refreshLive(c);
}

void Scene::onActiveChanged(GameObject& o) {
    GameObject* p = o.parent();
    setHierarchyActive(o, !p || p->activeInHierarchy_);
}

// Carries the parent's state down the tree. With a parent switched off, a child whose own flag is
// on becomes inactive and returns with the parent, while a child switched off itself stays off.
void Scene::setHierarchyActive(GameObject& o, bool parentActive) {
    bool now = parentActive && o.activeSelf_;
    bool changed = now != o.activeInHierarchy_;
    o.activeInHierarchy_ = now;
    if (changed) touchMembership();
    if (changed && o.live_) {
        // Routines stop when the object goes inactive, before wake calls onDisable. Disabling a
        // single component does not pass through here.
        if (!now)
            for (auto& c : o.components_) scheduler_.stopRoutines(*c);
        wake(o);
    }
    for (std::size_t i = 0; i < o.transform_.children_.size(); ++i)
        setHierarchyActive(o.transform_.children_[i]->gameObject(), o.activeInHierarchy_);
}

void Scene::destroy(GameObject& object, double delay) {
    // Objects already marked are not queued again, so destroying one twice, or a child after its
    // parent, has no further effect.
    if (object.destroyed_) return;
    if (delay > 0) {
        GameObject* target = &object;
        scheduler_.after(delay, [this, target] {
            // The object may have gone in the meantime.
            for (const auto& o : objects_)
                if (o.get() == target) { destroy(*target); return; }
        });
        return;
    }
    // Mark the whole tree so that the rest of this phase skips it.
    std::vector<GameObject*> tree;
    object.collectTree(tree);
    for (auto* o : tree) {
        o->destroyed_ = true;
        for (auto& c : o->components_) c->destroyed_ = true;
    }
    touchMembership();
    toDestroy_.push_back(&object);
    // During a phase the freeing waits for the phase's end, since the walk in progress still holds
    // pointers to these components.
    if (phase_ == Phase::None && !tearingDown_) flushDestroyed();
}

void Scene::destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    touchMembership();
    toDestroyComponents_.push_back(&component);
    if (phase_ == Phase::None && !tearingDown_) flushDestroyed();
}

// Ends a component's part in the scene while its memory is still valid. onDestroy goes only to
// components that were woken, and after onDisable if they were live.
void Scene::retire(Component& c) {
    if (c.live_) { setLive(c, false); c.onDisable(); }
    if (c.awoken_) c.onDestroy();
    scheduler_.forget(c);
    if (c.sceneIndex_ < components_.size() && components_[c.sceneIndex_] == &c) {
        // The slot is blanked instead of erased, so the indexes of later components and the order
        // of the hook lists stay true.
        components_[c.sceneIndex_] = nullptr;
        ++nullCount_;
    }
    touchMembership();
    std::erase(toStart_, &c);
}

void Scene::flushDestroyed() {
    if (toDestroy_.empty() && toDestroyComponents_.empty()) return;
    std::vector<GameObject*> dead;
    // Hooks run by retire can queue more destruction, so each round takes the queues away first
    // and the loop ends when both stay empty.
    while (!toDestroy_.empty() || !toDestroyComponents_.empty()) {
        // Components go first and leave their owner's list, so the object pass does not retire
        // them a second time.
        auto comps = std::move(toDestroyComponents_);
        toDestroyComponents_.clear();
        for (auto* c : comps) {
            retire(*c);
            auto& list = c->owner_->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto roots = std::move(toDestroy_);
        toDestroy_.clear();
        for (auto* root : roots) {
            std::vector<GameObject*> tree;
            root->collectTree(tree);
            for (auto* o : tree) {
                for (auto& c : o->components_) retire(*c);
            }
            // Detach the root from its parent or the scene's roots.
            auto& sib = root->transform_.siblings();
            // A child queued ahead of its parent is detached here before the parent's tree is
            // collected, so it does not enter dead twice.
            sib.erase(std::remove(sib.begin(), sib.end(), &root->transform_), sib.end());
            root->transform_.parent_ = nullptr;
            dead.insert(dead.end(), tree.begin(), tree.end());
        }
    }
    // Refs to what went read null as it is freed (its life token expires): nothing walks them.
    if (!dead.empty() && dead.size() <= 8) {
        // A few objects: each found by its serial (objects_ is in creation order), so the cost does
        // not grow with the scene beyond the vector's shift.
        for (GameObject* d : dead) {
            auto at = std::lower_bound(objects_.begin(), objects_.end(), d->serial_,
                                       [](const std::unique_ptr<GameObject>& o, std::uint64_t s) { return o->serial_ < s; });
            if (at != objects_.end() && at->get() == d) objects_.erase(at);
        }
    } else if (!dead.empty()) {
        // For larger groups one sweep with a binary search in the sorted pointers replaces a
        // separate shift of the vector for each object.
        std::sort(dead.begin(), dead.end());
        std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& o) {
            return std::binary_search(dead.begin(), dead.end(), o.get());
        });
    }
    // Blanks are squeezed out only when there are more than 64 and they exceed a quarter of the
    // list: 65 blanks in 259 slots qualify, in 260 they do not. Relative order is kept, so the
    // hook lists remain sorted with the new indexes.
    if (nullCount_ > 64 && nullCount_ * 4 > components_.size()) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->sceneIndex_ = i;
        nullCount_ = 0;
    }
}

// Adds or removes the component in the hook lists its phases() bits select, at its place in scene
// order. With indexes 2 and 9 in a list, index 5 goes between them, so enabling late does not
// change the calling order.
void Scene::setLive(Component& c, bool on) {
    c.live_ = on;
    const unsigned hooks = c.phases();
    for (unsigned i = 0; i < 3; ++i) {
        if (!(hooks & (1u << i))) continue;
        auto& list = hookLists_[i];
        auto at = std::lower_bound(list.begin(), list.end(), c.sceneIndex_,
                                   [](const Component* a, std::size_t index) { return a->sceneIndex_ < index; });
        const bool present = at != list.end() && *at == &c;
        if (on && !present) list.insert(at, &c);
        else if (!on && present) list.erase(at);
        else continue;
        ++hookListsVersion_;
    }
}

template <class Fn> void Scene::eachComponent(unsigned hook, Fn&& fn) {
    // As over all components in scene order: ones added during the phase (at the end of the scene's
    // list) are not visited; ones enabled or disabled by an earlier one are seen as they are now.
    const std::size_t n = components_.size();
    const auto& list = hookLists_[hook == Component::kFixedPhase ? 0 : hook == Component::kUpdatePhase ? 1 : 2];
    std::size_t pos = 0;
    while (pos < list.size()) {
        Component* c = list[pos];
        const std::size_t index = c->sceneIndex_;
        if (index >= n) break;
        // A changed version shows that positions may have shifted. With indexes 1, 4, 7 and the
        // walk at 4, removing 1 leaves 4, 7; a plain step would go past 7, while the search lands
        // on it.
        const std::uint64_t version = hookListsVersion_;
        // A component enabled during the frame is passed over until its start has run.
        if (c->live_ && c->started_ && !c->destroyed_) fn(*c);
        if (version == hookListsVersion_) {
            ++pos;
        } else {
            // The list changed under the walk: go on after this component's place.
            pos = static_cast<std::size_t>(
                std::upper_bound(list.begin(), list.end(), index,
                                 [](std::size_t i, const Component* a) { return i < a->sceneIndex_; }) -
                list.begin());
        }
    }
}

// Advances one frame through Start, Fixed, Update, Due and Late. Components go before systems
// within a phase, and what was destroyed is freed before the next phase begins.
void Scene::step() {
    Time& time = engine_->time();

    phase_ = Phase::Start;
    // The queue is taken away first, so components enabled by a start() wait for the next frame.
    auto starting = std::move(toStart_);
    toStart_.clear();
    for (auto* c : starting) {
        if (!c) continue;
        c->startQueued_ = false;
        if (c->destroyed_ || c->started_) continue;
        if (c->live_) {
            c->started_ = true;
            c->start();
        } else {
            // Not active yet: it starts in the first frame after it becomes active.
            c->startQueued_ = true;
            toStart_.push_back(c);
        }
    }
    flushDestroyed();

    phase_ = Phase::Fixed;
    // Time left over carries into later frames: with a step of 0.02 and a frame of 0.05, two steps
    // run and about 0.01 remains.
    fixedAccumulator_ += time.deltaTime;
    const double frameDelta = time.deltaTime;
    // The guard is against real-time hitches: a fast-forward takes all the steps its scaled time needs.
    const double maxSteps = std::ceil(kMaxFixedSteps * std::max(1.0, time.timeScale));
    int steps = 0;
    while (time.fixedDeltaTime > 0 && fixedAccumulator_ >= time.fixedDeltaTime) {
        if (++steps > maxSteps) {
            // Too far behind: drop the backlog rather than spiral.
            fixedAccumulator_ = std::fmod(fixedAccumulator_, time.fixedDeltaTime);
            break;
        }
        fixedAccumulator_ -= time.fixedDeltaTime;
        time.inFixedStep = true;
        // Code run in a fixed step reads the step's length as deltaTime; the frame's own value is
        // put back afterwards for the later phases.
        time.deltaTime = time.fixedDeltaTime;
        time.fixedTime += time.fixedDeltaTime;
        eachComponent(Component::kFixedPhase, [](Component& c) { c.fixedUpdate(); });
        // By index, so a system added during the loop does not invalidate it.
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(time.fixedDeltaTime);
        time.inFixedStep = false;
        time.deltaTime = frameDelta;
        flushDestroyed();
    }

    phase_ = Phase::Update;
    eachComponent(Component::kUpdatePhase, [](Component& c) { c.update(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->frameStep(time.deltaTime);
    flushDestroyed();

    phase_ = Phase::Due;
    scheduler_.runDue();
    flushDestroyed();

    phase_ = Phase::Late;
    eachComponent(Component::kLatePhase, [](Component& c) { c.lateUpdate(); });
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->lateStep(time.deltaTime);
    flushDestroyed();
    phase_ = Phase::None;
}

// Finds active objects only. A bare name matches anywhere in the scene, oldest first. With a slash
// the first part must name a root, so "/Door" finds a root Door but not one nested deeper.
GameObject* Scene::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    if (path.find('/') == std::string_view::npos) {
        for (const auto& o : objects_)
            if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == path) return o.get();
        return nullptr;
    }
    if (path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto* r : roots_) {
        GameObject& o = r->gameObject();
        if (o.destroyed_ || o.name_ != first) continue;
        GameObject* hit = rest.empty() ? &o : o.findChild(rest);
        // findChild also returns inactive objects, so the result is tested here; on a miss the
        // next root of the same name is tried.
        if (hit && hit->activeInHierarchy_) return hit;
    }
    return nullptr;
}

// Results come in creation order, the order of objects_.
std::vector<GameObject*> Scene::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

// The scene owns its systems and steps them in the order they were added.
void Scene::addSystem(std::unique_ptr<SceneSystem> system) { systems_.push_back(std::move(system)); }

} // namespace bl
