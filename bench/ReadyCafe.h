#pragma once
// The game scene set up as a busy cafe for the customers' benchmarks: a new game with the hall's
// floor swept, 30 desktop seats placed in rows across the hall (a table with a case, a screen, a
// keyboard and a mouse on top and a chair in front: six items a seat), all recognised and ready,
// the door sign open and the player behind the counter. The clock is held at 09:00 until the
// benchmark sets it going, so no dispatch happens while it is set up.
#include <memory>
#include <string>

#include "customers/Civil.h"
#include "customers/CivilManager.h"
#include "desktop/Prices.h"
#include "equipment/TableNameSetter.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "player/ItemMove.h"
#include "time/DoorSign.h"
#include "time/TimerManager.h"
#include "ScriptedGame.h"

namespace bl::bench {

constexpr double kFrame = 1.0 / 60;

// Table centres in the hall, clear of its counters, stands, the cafe computer, the door and the
// delivery spots: rows 1.28 apart (a table and its chair are 1.27 deep), tables 1.38 apart.
constexpr Vec3 kSeats[30] = {
    {-3.87f, 0, -3.4f}, {-2.49f, 0, -3.4f}, {-1.11f, 0, -3.4f}, {0.27f, 0, -3.4f},  {4.41f, 0, -3.4f},
    {-3.87f, 0, -2.12f}, {-2.49f, 0, -2.12f}, {-1.11f, 0, -2.12f}, {0.27f, 0, -2.12f}, {1.65f, 0, -2.12f},
    {3.03f, 0, -2.12f}, {4.41f, 0, -2.12f}, {-3.87f, 0, -0.84f}, {-2.49f, 0, -0.84f}, {-1.11f, 0, -0.84f},
    {0.27f, 0, -0.84f}, {1.65f, 0, -0.84f}, {3.03f, 0, -0.84f}, {4.41f, 0, -0.84f}, {-3.87f, 0, 0.44f},
    {-2.49f, 0, 0.44f}, {-1.11f, 0, 0.44f}, {0.27f, 0, 0.44f},  {1.65f, 0, 0.44f},  {3.03f, 0, 0.44f},
    {4.41f, 0, 0.44f},  {-3.87f, 0, 1.72f}, {-2.49f, 0, 1.72f}, {-1.11f, 0, 1.72f}, {0.27f, 0, 1.72f}};

inline int readyTableCount() {
    return TableNameSetter::Instance ? static_cast<int>(TableNameSetter::Instance->readyTables.size()) : 0;
}

inline void play(Engine& engine, int frames) {
    for (int f = 0; f < frames; ++f) engine.step(kFrame);
}

// The set-up cafe; `why` says what went wrong when it returns null.
inline std::unique_ptr<Engine> readyCafe(int seats, std::string& why) {
    auto engine = scriptedGame("newgame startup\nframes 2\n");
    Scene& scene = *engine->scene();
    if (!ItemMove::Instance || !TimerManager::Instance || !TableNameSetter::Instance) {
        why = "the game scene lacks its managers";
        return nullptr;
    }
    TimerManager::Instance->gameUpperX = 0;
    TimerManager::Instance->game_Time = 9.0f;
    // Tables set on litter would rest tilted on it and drop their parts.
    if (GameObject* litter = scene.find("Cafe/Hall/Litter")) litter->setActive(false);
    if (GameObject* player = scene.find("Player")) player->transform().setPosition({4.0f, 0, 3.2f});

    for (int i = 0; i < seats; ++i) {
        const Vec3 at = kSeats[i];
        ItemMove::Instance->SpawnSavedItem("table1", at.x, 0, at.z, 0, 0, 0, -1);
    }
    play(*engine, 2);
    struct Part {
        const char* id;
        Vec3 offset;
    };
    const Part parts[] = {{"case1", {-0.45f, 0.76f, 0}},
                          {"screen1", {0.05f, 0.76f, -0.18f}},
                          {"keyboard1", {0.05f, 0.76f, 0.12f}},
                          {"mouse1", {0.45f, 0.76f, 0.12f}},
                          {"chair1", {0, 0.01f, 0.65f}}};
    for (int i = 0; i < seats; ++i)
        for (const Part& p : parts) {
            const Vec3 at = kSeats[i] + p.offset;
            ItemMove::Instance->SpawnSavedItem(p.id, at.x, at.y, at.z, 0, 0, 0, -1);
        }
    // Three seconds for the parts to land, be recognised and the bodies at rest to fall asleep.
    play(*engine, 180);
    if (readyTableCount() != seats) {
        why = std::to_string(readyTableCount()) + " of " + std::to_string(seats) + " seats are ready";
        return nullptr;
    }
    if (auto* sign = scene.findComponent<DoorSign>()) sign->OpenCafe();
    play(*engine, 1);
    return engine;
}

inline std::vector<Civil*> civils(Scene& scene) { return scene.findComponents<Civil>(); }

inline int countIn(Scene& scene, CivilEnum state) {
    int n = 0;
    for (Civil* c : civils(scene)) n += c->civilEnum == state;
    return n;
}

// Customers at a table with their agent let go: sitting on the chair.
inline int seatedCount(Scene& scene) {
    int n = 0;
    for (Civil* c : civils(scene)) n += c->civilEnum == CivilEnum::Customer && c->myAgent && !c->myAgent->enabled();
    return n;
}

} // namespace bl::bench
