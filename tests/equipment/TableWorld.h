#pragma once
// The item test world with the seat managers beside it: table naming and lists, the cafe computer's
// list of seats, the food pictures, the load flag, the order pop-up and a player to stand near tables.
#include <gtest/gtest.h>

#include <string>

#include "core/PrefKeys.h"
#include "core/SaveManager.h"
#include "customers/Civil.h"
#include "customers/OrderTaker.h"
#include "equipment/ArcadeNameSetter.h"
#include "equipment/CheckCafeComputers.h"
#include "equipment/ComputerGenerator.h"
#include "equipment/Computers.h"
#include "equipment/GameConsoleNameSetter.h"
#include "equipment/TableController.h"
#include "equipment/TableNameSetter.h"
#include "equipment/TableNeededItemsManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/store/PrefStore.h"
#include "platform/physics/Rigidbody.h"
#include "player/ItemName.h"
#include "tests/player/ItemWorld.h"

namespace bl::test {

class TableWorld : public ItemWorld {
public:
    // On the table's top (table1 is 0.74 high), a little above so that a part settles onto it.
    static constexpr float kTop = 0.76f;

    TableWorld() {
        engine().prefs().setInt(PrefKeys::gamestart, 50);
        auto& managers = scene().createObject("SeatManagers");
        names = &managers.addComponent<TableNameSetter>();
        pictures = &managers.addComponent<TableNeededItemsManager>();
        pictures->hotdog = "hotdog";
        pictures->coke = "coke";
        pictures->water = "water";
        pictures->chocolate = "chocolate";
        pictures->enegry = "energy";
        pictures->hamburger = "hamburger";
        arcades = &managers.addComponent<ArcadeNameSetter>();
        consoles = &managers.addComponent<GameConsoleNameSetter>();
        check = &managers.addComponent<CheckCafeComputers>();
        generator = &managers.addComponent<ComputerGenerator>();
        generator->computerEntry = &templates().get("computerEntry");
        list = &scene().createObject("List", &managers);
        generator->spawnPos = list;
        saveManager = &managers.addComponent<SaveManager>();

        auto& popUp = scene().createObject("OrderTaker");
        orderTaker = &popUp.addComponent<OrderTaker>();
        orderTaker->anim = &popUp.addComponent<Animator>();
        orderTaker->desktopNameTxt = &scene().createObject("Seat", &popUp).addComponent<Label>();
        orderTaker->deliveredPriceTxt = &scene().createObject("Price", &popUp).addComponent<Label>();

        player = &scene().createObject("Player");
        player->setTag("Player");
        player->transform().setPosition({0, 0, -20}); // far from every table until a test walks up

        scene().activate(managers);
        scene().activate(popUp);
        scene().activate(*player);
        frames(1);
        // Play as it is once the start-up load is over: only what the player sets down counts.
        saveManager->loadPermit = false;
    }

    GameObject& table(Vec3 at = {}) {
        GameObject& t = spawn("table1", at);
        frames(2);
        return t;
    }
    static TableController& controller(GameObject& table) { return *table.getComponent<TableController>(); }
    static ItemName& name(GameObject& o) { return *o.getComponent<ItemName>(); }

    // As the player sets an item down: in placement mode it is moved to `at`, let go there, and settles.
    GameObject& setDown(const std::string& itemID, Vec3 at, float stars = -1) {
        GameObject& o = spawn(itemID, kAside);
        if (stars >= 0) name(o).starPoint = stars;
        placeAgain(o, at);
        return o;
    }
    void placeAgain(GameObject& o, Vec3 at) {
        name(o).moveable = true;
        frames(1);
        o.transform().setPosition(at);
        frames(1);
        name(o).moveable = false;
        frames(30);
    }
    // An item that lands on its own (thrown or knocked): it was not just set down.
    GameObject& drop(const std::string& itemID, Vec3 at, float stars = -1) {
        GameObject& o = spawn(itemID, at);
        if (stars >= 0) name(o).starPoint = stars;
        frames(40);
        return o;
    }
    // Carries an item away from wherever it is, as the hands do, and lets it rest on the floor there.
    void takeAway(GameObject& o, Vec3 to = {3, 0.05f, 3}) {
        o.transform().setPosition(to);
        frames(20);
    }

    // The desktop set on a table at the origin, each part with `stars`, and the chair in front.
    struct DesktopSet {
        GameObject *computerCase, *screen, *keyboard, *mouse, *chair;
    };
    DesktopSet desktopSet(float partStars = 1, float chairStars = 1) {
        DesktopSet s{};
        s.computerCase = &setDown("case1", {-0.45f, kTop, 0}, partStars);
        s.screen = &setDown("screen1", {0.05f, kTop, -0.18f}, partStars);
        s.keyboard = &setDown("keyboard1", {0.05f, kTop, 0.12f}, partStars);
        s.mouse = &setDown("mouse1", {0.45f, kTop, 0.12f}, partStars);
        s.chair = &setDown("chair1", chairSpot, chairStars);
        return s;
    }

    bool listedReady(TableController& t) const {
        return std::find(names->readyTables.begin(), names->readyTables.end(), &t) != names->readyTables.end();
    }

    static constexpr Vec3 chairSpot{0, 0.01f, 0.65f}; // in front of a table at the origin
    static constexpr Vec3 kAside{8, 0.05f, 8};         // where nothing stands

    TableNameSetter* names = nullptr;
    TableNeededItemsManager* pictures = nullptr;
    ArcadeNameSetter* arcades = nullptr;
    GameConsoleNameSetter* consoles = nullptr;
    CheckCafeComputers* check = nullptr;
    ComputerGenerator* generator = nullptr;
    GameObject* list = nullptr;
    SaveManager* saveManager = nullptr;
    OrderTaker* orderTaker = nullptr;
    GameObject* player = nullptr;
};

} // namespace bl::test
