// The fridge's contents go into the store at each save and come back, shown on the shelves, at load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "desktop/FridgeManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "tests/support/TestAssets.h"

namespace bl {
namespace {

// A fridge with its shelves filled with hidden portions. Several can stand in one scene, where
// they share the engine's store but no objects.
struct Fridge {
    Scene& scene;
    FridgeManager* fridge = nullptr;

    explicit Fridge(Scene& s, const std::string& name) : scene(s) {
        GameObject& o = scene.createObject(name);
        fridge = &o.addComponent<FridgeManager>();
        // The number of portions is the shelf's capacity: three for pizza, donuts and bread, four
        // for soup and canned food. The cases below must not buy more than that.
        shelf(o, "Pizza", 3, fridge->pizza);
        shelf(o, "Donut", 3, fridge->donut);
        shelf(o, "Soup", 4, fridge->soup);
        shelf(o, "CanFood", 4, fridge->canfood);
        shelf(o, "Bread", 3, fridge->bread);
        scene.activate(o);
    }
    // Fills the manager's own vector in shelf order. Object names count from 1 while the vector
    // counts from 0, so "eatPizza1" is element 0.
    void shelf(GameObject& o, const std::string& kind, int n, std::vector<Ref<GameObject>>& into) {
        for (int i = 1; i <= n; ++i) {
            GameObject& p = scene.createObject("eat" + kind + std::to_string(i), &o);
            p.setActive(false);
            into.push_back(&p);
        }
    }
    static int shown(const std::vector<Ref<GameObject>>& row) {
        int n = 0;
        for (GameObject* p : row) n += p->activeSelf();
        return n;
    }
};

TEST(FridgeSave, TheContentsComeBackAfterASaveAndALoad) {
    // The pointers to members let one loop reach a different count and a different shelf of the
    // manager for each kind of food.
    struct Case {
        const char* food;
        int bought;
        std::string_view key;
        int FridgeManager::*count;
        std::vector<Ref<GameObject>> FridgeManager::*row;
    };
    const Case cases[] = {{"Pizza", 2, PrefKeys::pizzaCount, &FridgeManager::pizzaCount, &FridgeManager::pizza},
                          {"Donut", 3, PrefKeys::donutCount, &FridgeManager::donutCount, &FridgeManager::donut},
                          {"Soup", 1, PrefKeys::soupCount, &FridgeManager::soupCount, &FridgeManager::soup},
                          {"Can Food", 4, PrefKeys::foodCount, &FridgeManager::foodCount, &FridgeManager::canfood},
                          {"Bread", 2, PrefKeys::breadCount, &FridgeManager::breadCount, &FridgeManager::bread}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.food);
        // A new engine for each case starts with an empty store, which the check that all other
        // kinds are zero depends on.
        Engine engine{test::withAssets()};
        Scene& scene = engine.emptyScene();
        Fridge before(scene, "Before");
        // Each call adds one portion, so the count after the loop is the number bought.
        for (int i = 0; i < c.bought; ++i) before.fridge->SetInventory(c.food);
        before.fridge->SaveFridgeElements();
        EXPECT_EQ(engine.prefs().getInt(c.key), c.bought);

        // A second fridge, with portions of its own that are all hidden, has nothing in common
        // with the first but the store. Whatever it shows after loading must have come from the
        // saved keys.
        Fridge after(scene, "After");
        after.fridge->LoadFridgeElements();
        EXPECT_EQ(after.fridge->*c.count, c.bought);
        const auto& row = after.fridge->*c.row;
        EXPECT_EQ(Fridge::shown(row), c.bought);
        // The total alone would allow any portions to show; they must be the first ones, with no
        // gaps.
        for (int i = 0; i < c.bought; ++i) EXPECT_TRUE(row[i]->activeSelf()) << "the first portions show";
        // Every other kind stays empty.
        for (const Case& other : cases)
            if (&other != &c) {
                EXPECT_EQ(after.fridge->*other.count, 0) << other.food;
                EXPECT_EQ(Fridge::shown(after.fridge->*other.row), 0) << other.food;
            }
    }
}

TEST(FridgeSave, AStoreCountAboveTheShelfShowsTheFullShelf) {
    Engine engine{test::withAssets()};
    Scene& scene = engine.emptyScene();
    // The stored 9 is above the three pizzas on the shelf, so three show and loading must not
    // reach past the end of the row. The stored -2 must show none. Only the portions shown are
    // checked here, not the count fields.
    engine.prefs().setInt(PrefKeys::pizzaCount, 9);
    engine.prefs().setInt(PrefKeys::soupCount, -2);
    Fridge f(scene, "Fridge");
    f.fridge->LoadFridgeElements();
    EXPECT_EQ(Fridge::shown(f.fridge->pizza), 3);
    EXPECT_EQ(Fridge::shown(f.fridge->soup), 0);
}

} // namespace
} // namespace bl
