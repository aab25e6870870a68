// The building on the game scene: every room is closed overhead while the street is open to the
// sky, the floors join into one walking mesh from the street to the seats, the counter, the club
// and the hotel, and each closed room's lock cuts its room off until it is opened, in their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "equipment/CoolingSystem.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SharedMaterial.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "player/ItemName.h"
#include "player/Wall.h"
#include "tests/app/ScenarioFixture.h"

namespace bl::test {
namespace {

const char* const kRooms[] = {"Hall",  "Hallway", "Bedroom", "Kitchen", "Room4", "Room5", "Room6",
                              "Room7", "Room8",   "Room9",   "Hotel",   "Club"};

struct GameScene {
    std::unique_ptr<Engine> engine = gameEngine();
    Scene* scene = nullptr;

    explicit GameScene(const std::string& extra = "") {
        auto r = runScenario(*engine, "newgame startup\n" + extra);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        scene = engine->scene();
    }
    // The object at `path`, active or not.
    GameObject& object(const std::string& path) {
        const std::vector<Transform*>* level = &scene->roots();
        GameObject* o = nullptr;
        for (std::size_t start = 0; start <= path.size();) {
            std::size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            const std::string name = path.substr(start, end - start);
            o = nullptr;
            for (Transform* t : *level)
                if (t->gameObject().name() == name) {
                    o = &t->gameObject();
                    break;
                }
            if (!o) throw std::runtime_error("no object at " + path);
            level = &o->transform().children();
            start = end + 1;
        }
        return *o;
    }
    Vec3 at(const std::string& path) { return object(path).transform().position(); }
    NavigationWorld& nav() { return NavigationWorld::of(*scene); }
    PhysicsWorld& physics() { return PhysicsWorld::of(*scene); }

    // Whether a walker on the mesh at `from` gets within `slack` of `to` (on the ground plan).
    bool reaches(Vec3 from, Vec3 to, float slack = 0.5f) {
        const std::vector<Vec3> path = nav().findPath(from, to);
        if (path.empty()) return false;
        const Vec3 end = path.back();
        return std::hypot(end.x - to.x, end.z - to.z) <= slack;
    }
};

std::vector<std::string> childrenOf(GameScene& g, const std::string& path) {
    std::vector<std::string> out;
    for (Transform* t : g.object(path).transform().children()) out.push_back(path + "/" + t->gameObject().name());
    return out;
}

TEST(Building, EveryRoomIsClosedOverheadAndTheStreetIsOpenToTheSky) {
    GameScene g;
    for (const char* room : kRooms) {
        const std::string floorPath = std::string("Cafe/") + room + "/Floor";
        const auto* surface = g.object(floorPath).getComponent<NavMeshSurface>();
        ASSERT_NE(surface, nullptr) << floorPath;
        const Vec3 centre = g.at(floorPath);
        // A grid over the floor, kept off the walls; from above the furniture straight up.
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                const Vec3 p{centre.x + (surface->size.x / 2 - 0.3f) * (i / 2.0f - 1),
                             2.5f, centre.z + (surface->size.z / 2 - 0.3f) * (j / 2.0f - 1)};
                auto hit = g.physics().raycast(p, Vec3::up(), 20);
                ASSERT_TRUE(hit) << room << " is open to the sky at " << p.x << ", " << p.z;
                EXPECT_TRUE(hit->object->compareTag("ceiling")) << room << ": " << hit->object->path();
                EXPECT_EQ(hit->object->transform().parent(), &g.object(std::string("Cafe/") + room).transform())
                    << room << " is covered by " << hit->object->path();
            }
    }
    for (const std::string& point : childrenOf(g, "Cafe/Street/WanderPoints")) {
        const Vec3 p = g.at(point);
        EXPECT_FALSE(g.physics().raycast({p.x, 0.5f, p.z}, Vec3::up(), 50)) << point << " is under a roof";
    }
}

// Each room's four walls say which side of the room they are, so that what hangs on them turns to
// face into the room: looking out from the middle of a room, each way meets the wall of that side.
TEST(Building, EachRoomsWallsNameTheSideTheyAreOn) {
    GameScene g;
    struct Way {
        Vec3 direction;
        bool Wall::*side;
    };
    const Way ways[] = {{{0, 0, 1}, &Wall::wallFront},
                        {{0, 0, -1}, &Wall::wallback},
                        {{1, 0, 0}, &Wall::wallright},
                        {{-1, 0, 0}, &Wall::wallleft}};
    for (const char* room : kRooms) {
        const Vec3 centre = g.at(std::string("Cafe/") + room + "/Floor");
        for (const Way& w : ways) {
            // Above the furniture, below the ceiling.
            auto hit = g.physics().raycast({centre.x, 2.6f, centre.z}, w.direction, 30);
            ASSERT_TRUE(hit) << room;
            const auto* wall = hit->object->getComponent<Wall>();
            ASSERT_NE(wall, nullptr) << room << ": " << hit->object->path();
            EXPECT_TRUE(wall->*w.side) << hit->object->path();
            EXPECT_EQ(wall->wallFront + wall->wallback + wall->wallright + wall->wallleft, 1) << hit->object->path();
            EXPECT_TRUE(hit->object->path().rfind(std::string("Cafe/") + room + "/", 0) == 0) << hit->object->path();
        }
    }
}

// The cafe's rooms draw every wall, floor and ceiling with one shared material of its kind, so the
// decoration window changes all walls (or floors, or ceilings) with one change; the hotel and the
// club keep their own.
TEST(Building, TheCafesSurfacesShareOneMaterialOfEachKind) {
    GameScene g;
    struct Kind {
        const char* part; // a room's child: the floor, the ceiling, a wall
        const char* material;
    };
    const Kind kinds[] = {{"Floor", "floor"}, {"Ceiling", "ceiling"}, {"FrontWall", "wall"}, {"BackWall", "wall"},
                          {"LeftWall", "wall"}, {"RightWall", "wall"}};
    for (const char* room : kRooms) {
        const bool cafe = std::string(room) != "Hotel" && std::string(room) != "Club";
        for (const Kind& k : kinds) {
            const std::string path = std::string("Cafe/") + room + "/" + k.part;
            // A wall with doorways is a group of pieces: each piece is drawn.
            std::vector<MeshRenderer*> renderers;
            if (auto* own = g.object(path).getComponent<MeshRenderer>()) renderers.push_back(own);
            for (Transform* t : g.object(path).transform().children())
                if (auto* piece = t->gameObject().getComponent<MeshRenderer>()) renderers.push_back(piece);
            ASSERT_FALSE(renderers.empty()) << path;
            for (MeshRenderer* r : renderers)
                EXPECT_EQ(r->sharedMaterial, cafe ? k.material : "") << r->gameObject().path();
        }
    }
    // Changing a shared material changes what a surface of its kind far from the hall draws with.
    MaterialLibrary library(*g.scene);
    const std::pair<const char*, const char*> samples[] = {
        {"wall", "Cafe/Room9/RightWall"}, {"floor", "Cafe/Room9/Floor"}, {"ceiling", "Cafe/Room9/Ceiling"}};
    for (const auto& [name, path] : samples) {
        SharedMaterial* shared = library.find(name);
        ASSERT_NE(shared, nullptr) << name;
        shared->material.texture = "BrickWall";
        const MeshRenderer* r = g.object(path).getComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr) << path;
        EXPECT_EQ(library.resolve(r->sharedMaterial, r->material).texture, "BrickWall") << path;
    }
}

// A box of litter and the cooling anchor per numbered room; the litter waits hidden for the morning.
TEST(Building, TheNineRoomsHaveTheirAnchorsAndHiddenLitter) {
    GameScene g;
    const Vec3 anchors[] = {CoolingSystem::Instance->room1Pos, CoolingSystem::Instance->room2Pos,
                            CoolingSystem::Instance->room3Pos, CoolingSystem::Instance->room4Pos,
                            CoolingSystem::Instance->room5Pos, CoolingSystem::Instance->room6Pos,
                            CoolingSystem::Instance->room7Pos, CoolingSystem::Instance->room8Pos,
                            CoolingSystem::Instance->room9Pos};
    const char* numbered[] = {"Hall", "Hallway", "Bedroom", "Room4", "Room5", "Room6", "Room7", "Room8", "Room9"};
    for (int n = 1; n <= 9; ++n) {
        const std::string room = std::string("Cafe/") + numbered[n - 1];
        const Vec3 anchor = g.at(room + "/ROOM" + std::to_string(n));
        EXPECT_LT((anchor - anchors[n - 1]).length(), 1e-4f) << "the cooling system's anchor of ROOM" << n;
        // The anchor is nearer its own room's floor than any other room's anchor is.
        for (int m = 1; m <= 9; ++m) {
            if (m != n) {
                EXPECT_GT((anchors[m - 1] - anchor).length(), 1.0f) << n << " and " << m;
            }
        }
        const auto litter = childrenOf(g, room + "/Litter");
        EXPECT_GE(litter.size(), 2u) << room;
        for (const std::string& t : litter) {
            GameObject& o = g.object(t);
            EXPECT_TRUE(o.compareTag("trash")) << t;
            EXPECT_FALSE(o.activeSelf()) << t;
            EXPECT_NE(o.getComponent<Collider>(), nullptr) << t;
            // On open floor, where a broom reaches it: looking down from under the ceiling, the
            // floor is the first thing below it.
            const Vec3 p = o.transform().position();
            auto below = g.physics().raycast({p.x, 2.9f, p.z}, -Vec3::up(), 5);
            ASSERT_TRUE(below) << t;
            EXPECT_TRUE(below->object->compareTag("floor")) << t << " lies under " << below->object->path();
        }
    }
}

// Customers, visitors and the police walk from the street to everything they are sent to.
TEST(Building, WalkersReachWhatTheyAreSentToFromTheStreet) {
    GameScene g;
    ASSERT_TRUE(g.nav().hasMesh());
    const Vec3 street = g.at("Cafe/Doorways/FrontDoor/Street");
    struct Case {
        const char* path;
        float slack;
    };
    const Case cases[] = {
        {"Cafe/Doorways/FrontDoor/Hall", 0.3f},  {"Cafe/Hall/InspectionSpot", 0.3f},
        {"Cafe/Hall/CounterPayVolume", 0.3f},    {"Cafe/Hall/BodyguardSpot", 0.3f},
        {"Cafe/Hallway/ROOM2", 0.3f},            {"Cafe/Bedroom/ROOM3", 0.3f},
        {"Cafe/Street/ThiefFence", 0.8f},        {"Cafe/Club/ClubEnterVolume", 0.3f},
        {"Cafe/Club/DancerSpot", 0.3f},          {"Cafe/Club/ClubInnerDoor", 0.3f},
        {"Cafe/Club/DanceChair", 0.9f},          {"Cafe/Hotel/HotelEnterVolume", 0.3f},
        {"Cafe/Hotel/StatueScareVolume", 0.3f},  {"Cafe/Street/CafeExitVolume", 0.3f},
    };
    for (const Case& c : cases) EXPECT_TRUE(g.reaches(street, g.at(c.path), c.slack)) << c.path;
    // The named points of the street and the club, two at least of each kind.
    for (const char* group : {"Street/WanderPoints", "Street/NearCafePoints", "Street/RecoveryPoints",
                              "Street/ThiefPoints", "Street/BeggarPoints", "Street/PolicePatrol",
                              "Club/DancerWalkPoints"}) {
        const auto points = childrenOf(g, std::string("Cafe/") + group);
        EXPECT_GE(points.size(), 2u) << group;
        for (const std::string& p : points) EXPECT_TRUE(g.reaches(street, g.at(p), 0.3f)) << p;
    }
}

// From every wander point a customer finds its way in to the chair of a ready table, and to the
// club's and the hotel's doors.
TEST(Building, ACustomerFindsItsWayFromTheStreetToAReadyTableTheClubAndTheHotel) {
    GameScene g("call ItemMove.SpawnSavedItem table1 -3 0 -1 0 0 0 -1\n"
                "frames 2\n"
                "call ItemMove.SpawnSavedItem case1 -3.45 0.76 -1 0 0 0 -1\n"
                "call ItemMove.SpawnSavedItem screen1 -2.95 0.76 -1.18 0 0 0 -1\n"
                "call ItemMove.SpawnSavedItem keyboard1 -2.95 0.76 -0.88 0 0 0 -1\n"
                "call ItemMove.SpawnSavedItem mouse1 -2.55 0.76 -0.88 0 0 0 -1\n"
                "call ItemMove.SpawnSavedItem chair1 -3 0.01 -0.35 0 0 0 -1\n"
                "until (tag:obj[ItemName.itemID=table1]).TableController.readyForUse == true within 0.5\n"
                "expect TableNameSetter.readyTables.count == 1\n");
    // The chair stands where it was set, on the table's free side.
    const Vec3 chair{-3, 0, -0.35f};
    auto below = g.physics().raycast({chair.x, 2.5f, chair.z}, -Vec3::up(), 3);
    ASSERT_TRUE(below);
    const ItemName* name = below->object->getComponentInParent<ItemName>();
    ASSERT_NE(name, nullptr) << below->object->path();
    EXPECT_EQ(name->itemGroup, "chair");
    g.nav().rebake();
    const Vec3 pay = g.at("Cafe/Hall/CounterPayVolume");
    const auto* volume = g.object("Cafe/Hall/CounterPayVolume").getComponent<BoxCollider>();
    ASSERT_NE(volume, nullptr);
    ASSERT_TRUE(volume->isTrigger());
    const float payWidth = volume->size().x;
    for (const std::string& w : childrenOf(g, "Cafe/Street/WanderPoints")) {
        const Vec3 from = g.at(w);
        EXPECT_TRUE(g.reaches(from, chair, 0.9f)) << w << " to the chair";
        EXPECT_TRUE(g.reaches(from, g.at("Cafe/Club/ClubEnterVolume"))) << w << " to the club";
        EXPECT_TRUE(g.reaches(from, g.at("Cafe/Hotel/HotelEnterVolume"))) << w << " to the hotel";
        // In through the front door: the way crosses the counter's pay volume from side to side.
        const std::vector<Vec3> path = g.nav().findPath(from, chair);
        bool throughPayVolume = false;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Vec3 a = path[i - 1], b = path[i];
            if ((a.z - pay.z) * (b.z - pay.z) > 0 || a.z == b.z) continue;
            const float x = a.x + (pay.z - a.z) / (b.z - a.z) * (b.x - a.x);
            throughPayVolume = std::fabs(x - pay.x) < payWidth / 2;
        }
        EXPECT_TRUE(throughPayVolume) << w;
    }
}

// The kitchen and each rented room lie behind their own lock; room 1 opens without the kitchen,
// every further room only through the one before it.
TEST(Building, EachLockCutsItsRoomOffUntilItOpensInTheirOrder) {
    GameScene g;
    const Vec3 street = g.at("Cafe/Doorways/FrontDoor/Street");
    const Vec3 kitchen = g.at("Cafe/Kitchen/ChefWaypoints/1");
    std::vector<Vec3> rooms;
    for (int n = 4; n <= 9; ++n) rooms.push_back(g.at("Cafe/Room" + std::to_string(n) + "/ROOM" + std::to_string(n)));
    for (const char* lock : {"DangerLockKitchen", "DangerLock1", "DangerLock2", "DangerLock3", "DangerLock4",
                             "DangerLock5", "DangerLock6"}) {
        GameObject& barrier = g.object(std::string("Cafe/Locks/") + lock + "/Barrier");
        EXPECT_TRUE(barrier.compareTag("doorlock")) << lock;
        EXPECT_NE(barrier.getComponent<Collider>(), nullptr) << lock;
        EXPECT_FALSE(g.object(std::string("Cafe/Locks/") + lock + "/WarningSign").activeSelf()) << lock;
    }
    EXPECT_FALSE(g.reaches(street, kitchen));
    // A later lock opened alone opens nothing: its room is still behind the earlier ones.
    g.object("Cafe/Locks/DangerLock2").setActive(false);
    EXPECT_FALSE(g.reaches(street, rooms[1]));
    g.object("Cafe/Locks/DangerLock2").setActive(true);
    for (int open = 1; open <= 6; ++open) {
        g.object("Cafe/Locks/DangerLock" + std::to_string(open)).setActive(false);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(g.reaches(street, rooms[k - 1]), k <= open) << "locks 1 to " << open << " open, room " << k;
        EXPECT_FALSE(g.reaches(street, kitchen)) << "locks 1 to " << open << " open";
    }
    g.object("Cafe/Locks/DangerLockKitchen").setActive(false);
    EXPECT_TRUE(g.reaches(street, kitchen));
}

// A walker on its agent, sent from the far end of the street, walks in through the front door to
// the inspection spot, and across the street into the club and the hotel.
TEST(Building, AnAgentWalksFromTheStreetIntoTheCafeTheClubAndTheHotel) {
    GameScene g;
    for (const char* target : {"Cafe/Hall/InspectionSpot", "Cafe/Club/DancerSpot", "Cafe/Hotel/HotelEnterVolume"}) {
        GameObject& walker = g.scene->createObject("Walker");
        walker.transform().setPosition(g.at("Cafe/Street/WanderPoints/Wander1"));
        auto& agent = walker.addComponent<NavMeshAgent>();
        g.scene->activate(walker);
        g.engine->step(1.0 / 60);
        const Vec3 goal = g.at(target);
        ASSERT_TRUE(agent.setDestination(goal)) << target;
        double walked = 0;
        while (!agent.arrived() && walked < 40) {
            g.engine->step(1.0 / 60);
            walked += 1.0 / 60;
        }
        const Vec3 end = walker.transform().position();
        EXPECT_TRUE(agent.arrived()) << target << ": stopped at " << end.x << ", " << end.z;
        EXPECT_LT(std::hypot(end.x - goal.x, end.z - goal.z), 0.3f) << target;
        g.scene->destroy(walker);
        g.engine->step(1.0 / 60);
    }
}

} // namespace
} // namespace bl::test
