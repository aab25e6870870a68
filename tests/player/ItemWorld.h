/*
 * Builds a running engine with a floor, sounds, delivery spots, hold points and save slots, so
 * that an item test can start with a spawn or a manager call. The constructor creates the objects,
 * fills the managers' fields by hand, activates the managers last and steps one frame. Tests then
 * act through the public manager pointers, let time pass with frames or seconds, and read results
 * from the scene or from the recorded sounds. The engine owns what the pointers refer to, so none
 * of them may outlive the world.
 */
#pragma once
// A small world for the item tests: the game's classes and templates, a floor, and the item managers
// wired to hand-made spots, hold points and save slots.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameRegistry.h"
#include "core/ItemSaver.h"
#include "core/ItemSaverManager.h"
#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "player/ItemMove.h"
#include "player/ItemSpawnerManager.h"
#include "player/SetSpecialSpawnPoint.h"
#include "tests/support/TestAssets.h"

namespace bl::test {

class ItemWorld {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit ItemWorld(int saveSlots = 4) : ItemWorld(withAssets(), saveSlots) {}
    // On another asset folder (a fixture catalogue and what the generators made of it).
    explicit ItemWorld(EngineConfig config, int saveSlots = 4) : engine_(makeGameEngine(std::move(config))) {
        // Done before the first template is fetched and the first object is built, since both may
        // involve physics components.
        registerPhysicsComponents(engine_->registry());
        scene_ = &engine_->emptyScene(1);

        auto& floor = scene_->createObject("Floor");
        floor.setTag("floor");
        // The box is one unit thick and centred at -0.5, so its upper face is at height 0, and it
        // reaches 20 units to each side.
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<BoxCollider>().setSize({40, 1, 40});
        scene_->activate(floor);

        auto& sounds = scene_->createObject("AudioManager");
        auto& soundSource = sounds.addComponent<AudioSource>();
        audioManager = &sounds.addComponent<AudioManager>();
        // The source and clip are set before the object is activated, so the manager starts with
        // both in place.
        audioManager->mySource = &soundSource;
        audioManager->dropbox = AudioClip{"dropbox", 0.5f};
        scene_->activate(sounds);

        auto& managers = scene_->createObject("Managers");
        itemMove = &managers.addComponent<ItemMove>();
        itemMove->smokeFx = &templates().get("smokeFx");

        spawner = &managers.addComponent<ItemSpawnerManager>();
        spawner->cardboardBox = &templates().get("cardboardBox");
        // Lets the loop fill five separate fields by index. The thief's spot must stay last,
        // because the loop names it by its position.
        Ref<GameObject>* spots[] = {&spawner->orderSpawnPosition1, &spawner->orderSpawnPosition2,
                                &spawner->orderSpawnPosition3, &spawner->orderSpawnPosition4,
                                &spawner->thiefBoxSpawnPositions};
        for (int i = 0; i < 5; ++i) {
            auto& spot = scene_->createObject(i < 4 ? "Spot" + std::to_string(i + 1) : "ThiefSpot");
            // The spots stand at x = -4, -2, 0, 2 and 4, two units apart, so a box on the wrong
            // one is far outside a test's tolerance.
            spot.transform().setPosition({static_cast<float>(i) * 2.0f - 4.0f, 0.3f, 3.0f});
            scene_->activate(spot);
            *spots[i] = &spot;
        }

        special = &managers.addComponent<SetSpecialSpawnPoint>();
        special->dropSFX = {AudioClip{"drop1", 0.3f}, AudioClip{"drop2", 0.3f}, AudioClip{"drop3", 0.3f}};
        // The names and fields come from the class's own table, so a hold point added there gets
        // an object here without a change.
        for (const auto& [name, member] : SetSpecialSpawnPoint::holdPointFields()) {
            auto& point = scene_->createObject(std::string(name));
            scene_->activate(point);
            special->*member = &point;
        }

        saver = &managers.addComponent<ItemSaverManager>();
        // The slots are added in order, so index i in itemSavers is the object "itemSaver" plus i.
        // A test that needs a full save can ask for fewer.
        for (int i = 0; i < saveSlots; ++i) {
            auto& slot = scene_->createObject("itemSaver" + std::to_string(i));
            saver->itemSavers.push_back(&slot.addComponent<ItemSaver>());
            scene_->activate(slot);
        }
        // The managers wake only now, when the spots, hold points and slots they refer to are all
        // assigned.
        scene_->activate(managers);
        // One frame runs before the test body, so start-up work is over when the first item is
        // spawned.
        engine_->step(kFrame);
    }

    Engine& engine() { return *engine_; }
    Scene& scene() { return *scene_; }
    TemplateLibrary& templates() { return engine_->templates(); }
    RecordingAudioBackend& recorder() { return *engine_->audio().recorder(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->step(kFrame);
    }
    // Rounds to the nearest whole frame. Without the 0.5, a quotient that comes out just below 54
    // for 0.9 s would be cut to 53.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }

    // Places the template unrotated at the given point and returns the live copy, not the
    // template.
    GameObject& spawn(const std::string& templateName, Vec3 at) {
        return templates().spawn(*scene_, templates().get(templateName), at, Quat::identity());
    }

    // Live objects with that tag, in scene order.
    std::vector<GameObject*> tagged(const std::string& tag) const {
        std::vector<GameObject*> out;
        // The scene's search can also return objects that are destroyed or switched off, which a
        // test must not count as present.
        for (auto* o : scene_->findWithTag(tag))
            if (!o->destroyed() && o->activeInHierarchy()) out.push_back(o);
        return out;
    }

    // How many sounds of a clip were started (own sounds and one-shots).
    int played(const std::string& clip) {
        int n = 0;
        // Stop events name a clip too, but they end a sound and do not start one.
        for (const auto& e : recorder().events())
            if (e.clip == clip && e.kind != PlayEvent::Stop) ++n;
        return n;
    }

    // Set by the constructor and owned by the scene's objects; tests use them but never delete
    // them.
    AudioManager* audioManager = nullptr;
    ItemMove* itemMove = nullptr;
    ItemSpawnerManager* spawner = nullptr;
    SetSpecialSpawnPoint* special = nullptr;
    ItemSaverManager* saver = nullptr;

private:
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
};

} // namespace bl::test
