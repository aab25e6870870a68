/*
 * Builds the smallest object tree that lets a posted review travel from the CommentManager into
 * the list, the rating and the badge. The constructor does the work in a fixed order: components
 * are registered, the preferences are written, objects are created and linked, and only then are
 * they activated and stepped one frame. After that a test drives the public pointers and reads the
 * result back through the list's children. The pointers refer to objects in the engine's scene, so
 * they are good only as long as the rig lives.
 */
#pragma once
// A small reviews window built in code: the sound manager, a desktop controller, the reviews window
// with StoreStars, its rating label and list, the badge, and the CommentManager that posts into it,
// on the game's own review template and texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "customers/Comment.h"
#include "customers/CommentManager.h"
#include "customers/CustomerComponents.h"
#include "customers/StoreStars.h"
#include "desktop/ComputerController.h"
#include "desktop/DesktopComponents.h"
#include "desktop/NotificationBadge.h"
#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/support/TestAssets.h"

namespace bl::test {

struct CommentRig {
    static constexpr double kFrame = 1.0 / 60;

    // Must stay declared ahead of scene: members are initialised in declaration order, and scene
    // is bound to what this engine returns.
    Engine engine;
    Scene& scene;
    ComputerController* controller = nullptr;
    GameObject* window = nullptr;
    StoreStars* stars = nullptr;
    Label* rating = nullptr;
    GameObject* list = nullptr;
    NotificationBadge* badge = nullptr;
    CommentManager* manager = nullptr;

    // `before` runs on the store before the scene's objects wake (what a new or continued game wrote).
    template <class Before = void (*)(PrefStore&)>
    explicit CommentRig(std::uint32_t seed = 1, Before before = [](PrefStore&) {})
        : engine(config(seed)), scene(engine.emptyScene()) {
        registerDesktopComponents(engine.registry());
        registerCustomerComponents(engine.registry());
        engine.prefs().setString(PrefKeys::language, "english");
        // Runs after the language is written, so a test can override that preference as well as
        // add its own.
        before(engine.prefs());

        auto& sounds = scene.createObject("AudioManager");
        sounds.addComponent<AudioManager>().notification = AudioClip{"notification", 0};
        scene.activate(sounds);

        auto& desktop = scene.createObject("Desktop");
        desktop.addComponent<Canvas>();
        controller = &desktop.addComponent<ComputerController>();
        window = &scene.createObject("myStorePanel", &desktop);
        window->addComponent<Panel>();
        rating = &scene.createObject("Rating", window).addComponent<Label>();
        list = &scene.createObject("List", window);
        list->addComponent<Panel>().size = {800, 400, 0};
        list->addComponent<VerticalLayoutGroup>();
        stars = &window->addComponent<StoreStars>();
        stars->generalTxt = rating;
        stars->computerController = controller;
        controller->myStorePanel = window;

        auto& badgeObject = scene.createObject("Badge", &desktop);
        badge = &badgeObject.addComponent<NotificationBadge>();
        badge->countLabel = &scene.createObject("Count", &badgeObject).addComponent<Label>();
        // Switched off before the desktop is activated, so a badge found active later was turned
        // on by something after this point.
        badgeObject.setActive(false);
        controller->commentNotification = &badgeObject;

        auto& managerObject = scene.createObject("CommentManager");
        auto& source = managerObject.addComponent<AudioSource>();
        manager = &managerObject.addComponent<CommentManager>();
        manager->comment = &engine.templates().get("comment");
        manager->commentSpawnParent = list;
        manager->storeStars = stars;
        manager->notification = badge;
        manager->notificationSource = &source;

        // The desktop goes first, with its links already set, so the window and badge are in place
        // when the manager wakes.
        scene.activate(desktop);
        scene.activate(managerObject);
        engine.step(kFrame);
    }

    // Static because it runs in the initialiser list, before engine and the other members exist.
    static EngineConfig config(std::uint32_t seed) {
        EngineConfig c = withAssets();
        c.seed = seed;
        return c;
    }

    // The reviews in list order, top first.
    std::vector<Comment*> listed() const {
        std::vector<Comment*> out;
        for (Transform* child : list->transform().children()) out.push_back(child->gameObject().getComponent<Comment>());
        return out;
    }
    // Reads through each pointer from listed(), so every child of the list must carry a Comment.
    std::vector<std::string> listedTexts() const {
        std::vector<std::string> out;
        for (const Comment* c : listed()) out.push_back(c->comment);
        return out;
    }
};

} // namespace bl::test
