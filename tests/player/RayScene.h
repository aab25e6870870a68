#pragma once
// The game scene with its player, for the interaction and placement ray tests: aim the view at a point,
// press and hold buttons, and add the surfaces and objects a case needs in front of the player (who
// stands at (0, 0, -3) facing +z, with nothing solid before the front wall at z = 5).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/GameRegistry.h"
#include "core/PrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/store/PrefStore.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "frontend/GameTipsManager.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "player/CameraController.h"
#include "player/ItemMove.h"
#include "player/ItemName.h"
#include "player/PlayerRaycast.h"
#include "tests/support/TestAssets.h"

namespace bl::test {

class RayScene {
public:
    static constexpr double kFrame = 1.0 / 60;

    explicit RayScene(const std::string& language = "english", float money = 1000) {
        EngineConfig config = withAssets();
        config.seed = 7;
        engine_ = makeGameEngine(std::move(config));
        engine_->prefs().setString(PrefKeys::language, language);
        engine_->prefs().setFloat(PrefKeys::money, money);
        engine_->scenes().loadNow(1);
        scene_ = engine_->scene();
        frames(1);
        // A fresh store is a new game: the player reads the welcome panel and closes it first.
        if (GameTipsManager::Instance) GameTipsManager::Instance->WelComeToGameTipsClose();
        player = scene_->find("Player");
        ray = player->getComponent<PlayerRaycast>();
        view = scene_->find("Player/CameraRoot")->getComponent<CameraController>();
        camera = scene_->find("Player/CameraRoot/Camera");
    }

    Engine& engine() { return *engine_; }
    Scene& scene() { return *scene_; }
    Input& input() { return engine_->input(); }
    float money() { return engine_->prefs().getFloat(PrefKeys::money); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->step(kFrame);
    }
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    // The button is down for one frame, which is stepped, and the next frame is stepped too.
    void press(std::string_view button) {
        input().pressOnce(button);
        frames(2);
    }

    // Turns the view so that its centre points at `target`, as a scripted turn does: the body is turned,
    // and the movement hands the heading and pitch to the view in the next frame.
    void aimAt(Vec3 target) {
        player->transform().setRotation(Quat::lookRotation(target - camera->transform().position()));
    }
    void aimAt(const GameObject& o) {
        Vec3 centre = o.transform().position();
        if (auto* box = o.getComponent<BoxCollider>()) centre = o.transform().transformPoint(box->center());
        aimAt(centre);
    }

    // A solid box with `centre` and `size` in world units.
    GameObject& box(const std::string& name, const std::string& tag, Vec3 centre, Vec3 size) {
        GameObject& o = scene_->createObject(name);
        o.setTag(tag);
        o.transform().setPosition(centre);
        o.addComponent<BoxCollider>().setSize(size);
        scene_->activate(o);
        return o;
    }

    // A catalogue item lying at `at`, as a restored game puts it.
    GameObject& item(const std::string& itemID, Vec3 at, float eulerY = 0) {
        GameObject* o = ItemMove::Instance->SpawnSavedItem(itemID, at.x, at.y, at.z, 0, eulerY, 0, -1);
        if (!o) throw std::runtime_error("no catalogue item '" + itemID + "'");
        frames(1);
        return *o;
    }

    // Looks at the item and takes it into the hands.
    void pickUp(GameObject& o) {
        aimAt(o);
        frames(1);
        press("hand");
        ASSERT_EQ(ray->_item, &o) << "the hands did not take " << o.name();
    }

    // Holds "put" with the view on `point`, long enough for the distance to settle.
    void placeOver(Vec3 point) {
        aimAt(point);
        frames(1);
        input().setButton("put", true);
        frames(3);
    }
    void releasePut() {
        input().setButton("put", false);
        frames(1);
    }

    // Sounds of a clip started so far.
    int played(const std::string& clip) const {
        int n = 0;
        for (const auto& e : engine_->audio().recorder()->events())
            if (e.clip == clip && e.kind != PlayEvent::Stop) ++n;
        return n;
    }
    const PlayEvent* lastPlayed(const std::string& clip) const {
        const PlayEvent* found = nullptr;
        for (const auto& e : engine_->audio().recorder()->events())
            if (e.clip == clip && e.kind != PlayEvent::Stop) found = &e;
        return found;
    }
    bool logged(std::string_view line) const { return engine_->log().contains(line); }

    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    PlayerRaycast* ray = nullptr;
    CameraController* view = nullptr;

private:
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
};

} // namespace bl::test
