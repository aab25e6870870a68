/*
 * Sets up a complete cafe in an otherwise empty scene, then lets a test add seats and customers
 * and run time forward. The constructor wakes the floor first, then the managers, the dispatcher
 * and the player, and ends with one frame. The builders table(), console() and arcade() append to
 * the same ready lists that CheckCafeComputers was given, so a seat added later is visible through
 * them. customer() records what it builds in figures. Objects belong to the scene inside engine_,
 * and the public pointers and returned references are plain views into it, valid while the world
 * lives.
 */
#pragma once
// A small cafe for the customer tests: a floor with a navigation mesh, the clock, the door sign, the
// price settings, the seat lists and the customer managers, plus ready tables, console corners,
// arcade machines and customers built in code with the figure's layout in small.

#include <memory>
#include <string>
#include <vector>

#include "app/GameRegistry.h"
#include "customers/BillGenerator.h"
#include "customers/Civil.h"
#include "customers/CivilManager.h"
#include "customers/CommentManager.h"
#include "customers/CustomerEmoji.h"
#include "customers/CustomerManager.h"
#include "customers/MoneyTaker.h"
#include "customers/OrderManager.h"
#include "customers/PayBill.h"
#include "desktop/ComputerController.h"
#include "desktop/Prices.h"
#include "equipment/ArcadeMachine.h"
#include "equipment/ArcadeNameSetter.h"
#include "equipment/Chair.h"
#include "equipment/CheckCafeComputers.h"
#include "equipment/Computers.h"
#include "equipment/ConsoleController.h"
#include "equipment/CoolingSystem.h"
#include "equipment/GameConsoleNameSetter.h"
#include "equipment/TableController.h"
#include "equipment/TableNameSetter.h"
#include "incidents/DeadPeopleSpawnPositions.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/ItemName.h"
#include "time/DoorSign.h"
#include "time/TimerManager.h"
#include "tests/support/TestAssets.h"

namespace bl::test {

class CustomerWorld {
public:
    static constexpr double kFrame = 1.0 / 60;
    // The street where customers wander, the cafe's door and the points near it.
    static constexpr Vec3 kDoor{0, 0, -6};

    // The seed goes into the engine's configuration, so a test that needs another random sequence
    // passes another number.
    explicit CustomerWorld(std::uint32_t seed = 7) {
        EngineConfig config = withAssets();
        config.seed = seed;
        engine_ = makeGameEngine(std::move(config));
        registerPhysicsComponents(engine_->registry());
        engine_->prefs().setString("language", "english");
        scene_ = &engine_->emptyScene(1);

        auto& floor = scene_->createObject("Floor");
        // The slab is 0.2 thick and centred at -0.1, so its top lies at -0.1 + 0.1 = 0, the height
        // at which the door, the player and the default wander points are placed.
        floor.transform().setPosition({0, -0.1f, 0});
        auto& surface = floor.addComponent<NavMeshSurface>();
        // Reaches 40 units each way from the origin. The player at z 30 and the default wander
        // points up to 25 lie inside it; positions passed by a test should too. The collider below
        // repeats the same size so that walking and physics agree on the ground.
        surface.size = {80, 0.2f, 80};
        floor.addComponent<BoxCollider>().setSize({80, 0.2f, 80});
        // Woken before anything that walks, since the agents created later need the surface to
        // stand on.
        scene_->activate(floor);

        auto& m = scene_->createObject("Managers");
        clock = &m.addComponent<TimerManager>();
        clock->game_Time = 9.0f;
        clock->gameUpperX = 0; // the tests set the time themselves
        sign = &m.addComponent<DoorSign>();
        sign->cafeIsOpen = true;
        prices = &m.addComponent<Prices>();
        tables = &m.addComponent<TableNameSetter>();
        arcades = &m.addComponent<ArcadeNameSetter>();
        consoles = &m.addComponent<GameConsoleNameSetter>();
        check = &m.addComponent<CheckCafeComputers>();
        // These are the very components the seat builders add to, not copies, so the lists stay in
        // step without further wiring.
        check->pc = tables;
        check->arcadeMachine = arcades;
        check->gameConsole = consoles;
        customers = &m.addComponent<CustomerManager>();
        comments = &m.addComponent<CommentManager>();
        cooling = &m.addComponent<CoolingSystem>();
        computer = &m.addComponent<ComputerController>();
        orders = &m.addComponent<OrderManager>();
        // Loops over the addresses of the six fields so the assignment changes the settings
        // themselves. Every product starts with the same status, and a test changes just the one
        // it is about.
        for (std::string* status : {&prices->statusChoco, &prices->statusCoke, &prices->statusEnergy,
                                    &prices->statusWater, &prices->statusHotDog, &prices->statusHamburger})
            *status = "low";
        recovery = &m.addComponent<DeadPeopleSpawnPositions>();
        recovery->deadPeopleSpawnPos = {{-15, 0, 15}};

        auto& money = scene_->createObject("MoneyTaker", &m);
        moneyTaker = &money.addComponent<MoneyTaker>();
        moneyTaker->anim = &money.addComponent<Animator>();
        moneyTaker->moneyTxt = &money.addComponent<Label>();
        auto& bills = scene_->createObject("BillGenerator", &m);
        billGenerator = &bills.addComponent<BillGenerator>();
        billGenerator->bill = &engine_->templates().get("billEntry");
        billList = &scene_->createObject("BillList", &bills);
        billGenerator->spawnPos = billList;
        // Comes after the children and their links are made, so MoneyTaker and BillGenerator have
        // their references when they wake.
        scene_->activate(m);

        // A root object of its own, activated after the managers so that they are already awake
        // when the dispatcher wakes.
        auto& dispatch = scene_->createObject("CivilManager");
        civilManager = &dispatch.addComponent<CivilManager>();
        noComeInfo = &scene_->createObject("NoComeInfo", &dispatch);
        // Starts off, so a test that finds it active knows that something switched it on after the
        // setup.
        noComeInfo->setActive(false);
        civilManager->civilNoComeInfo = noComeInfo;
        scene_->activate(dispatch);

        player = &scene_->createObject("Player");
        // The tag lets code that searches by tag find this object. It stands 36 units from the
        // door along z (30 to -6), which keeps it away from the entrance until a test moves it.
        player->setTag("Player");
        player->transform().setPosition({0, 0, 30});
        scene_->activate(*player);
        frames(1);
    }

    Engine& engine() { return *engine_; }
    Scene& scene() { return *scene_; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->step(kFrame);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.5 seconds is 30 frames, and a
    // quotient that lands a hair under 30 still gives 30 instead of 29.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    // Until `done` holds, for at most `limit` seconds; false when it never did.
    template <class F> bool until(F done, double limit) {
        // The condition is tested before each step, so one that already holds costs no time. With
        // a limit of 0.5 there are at most 30 steps and 31 checks, the last one after the loop to
        // catch a change made by the final step.
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (done()) return true;
            engine_->step(kFrame);
        }
        return done();
    }
    // Read from the preference store on each call, so it shows the current balance without going
    // through MoneyTaker.
    float money() { return engine_->prefs().getFloat("money"); }

    // A ready desktop table at `at` with its chair 0.8 in front (toward +z) and its computer row.
    // Its own step stays off, so its readiness is what the test sets.
    TableController& table(Vec3 at, float stars = 3) {
        // The number is the count of tables already listed, so the first is Table0 with computer
        // desktop0. The names stay unique as long as a test does not remove entries from
        // readyTables.
        auto& o = scene_->createObject("Table" + std::to_string(tables->readyTables.size()));
        o.transform().setPosition(at);
        auto& t = o.addComponent<TableController>();
        t.setEnabled(false);
        t.readyForUse = true;
        t.computerStars = stars;
        t.computerName = "desktop" + std::to_string(tables->readyTables.size());
        t.chair = &chair(o, at + Vec3{0, 0, 0.8f});
        t.screen = &part(o, "Screen", at + Vec3{0, 0.9f, 0});
        // Needs computerName set above, because the row receives the same name and rating as the
        // table.
        t.myComputer = &row(stars, t.computerName);
        scene_->activate(o);
        // Listed only once it is fully linked and awake. Adding it earlier would also shift the
        // count used for its names.
        tables->readyTables.emplace_back(&t);
        return t;
    }

    // Built like table(), with a television in place of the screen and a named controller.
    // Consoles count in their own list, so console0 and desktop0 can stand side by side.
    ConsoleController& console(Vec3 at, float stars = 3, std::string controller = "Joystick Black") {
        auto& o = scene_->createObject("Console" + std::to_string(consoles->readyTables.size()));
        o.transform().setPosition(at);
        auto& c = o.addComponent<ConsoleController>();
        c.setEnabled(false);
        c.readyForUse = true;
        c.computerStars = stars;
        c.computerName = "console" + std::to_string(consoles->readyTables.size());
        c.remoteControllerName = std::move(controller);
        c.chair = &chair(o, at + Vec3{0, 0, 0.8f});
        c.television = &part(o, "Television", at + Vec3{0, 1, 0});
        c.myComputer = &row(stars, c.computerName);
        scene_->activate(o);
        consoles->readyTables.emplace_back(&c);
        return c;
    }

    // Unlike the two seats above, the component stays enabled and there is no chair or computer
    // row. The customer's place is a bare point 0.7 in front, toward +z, so an arcade at z 2 is
    // used from z 2.7.
    ArcadeMachine& arcade(Vec3 at, float arcadeMoney = 4) {
        auto& o = scene_->createObject("Arcade" + std::to_string(arcades->readyArcades.size()));
        o.transform().setPosition(at);
        auto& a = o.addComponent<ArcadeMachine>();
        a.readyToUse = true;
        a.useable = true;
        a.arcadeMoney = arcadeMoney;
        auto& use = scene_->createObject("UsePosition", &o);
        use.transform().setPosition(at + Vec3{0, 0, 0.7f});
        a.usePosition = &use;
        scene_->activate(o);
        arcades->readyArcades.emplace_back(&a);
        return a;
    }

    // One customer figure: agent, animator, sound, own capsule and body; the hips with two body
    // parts, the mood icon and the two gamepads.
    struct Figure {
        Civil* civil;
        NavMeshAgent* agent;
        Animator* anim;
        CapsuleCollider* capsule;
        Rigidbody* body;
        // Filled in step with partBodies: index 0 is the spine and index 1 the head in both.
        std::vector<Collider*> partColliders;
        std::vector<Rigidbody*> partBodies;
        CustomerEmoji* emoji;
    };
    // Returns a copy of the record and keeps another in figures. Both hold the same pointers, so
    // later growth of the vector does not disturb what the caller has.
    Figure customer(Vec3 at, std::vector<Vec3> wander = {}) {
        Figure f{};
        auto& o = scene_->createObject("Civil" + std::to_string(figures.size()));
        o.setTag("civil");
        o.transform().setPosition(at);
        f.civil = &o.addComponent<Civil>();
        f.agent = &o.addComponent<NavMeshAgent>();
        f.anim = &o.addComponent<Animator>();
        auto& source = o.addComponent<AudioSource>();
        f.capsule = &o.addComponent<CapsuleCollider>();
        f.capsule->setCenter({0, 0.9f, 0});
        f.body = &o.addComponent<Rigidbody>();

        auto& hips = scene_->createObject("Hips", &o);
        hips.transform().setLocalPosition({0, 1, 0});
        GameObject* parent = &hips;
        // Each part becomes the parent of the next, so the offsets add up: hips at 1, spine at 1.3
        // and head at 1.6 above the figure's origin.
        for (const char* name : {"Spine", "Head"}) {
            auto& p = scene_->createObject(name, parent);
            p.transform().setLocalPosition({0, 0.3f, 0});
            auto& c = p.addComponent<BoxCollider>();
            c.setSize({0.3f, 0.3f, 0.2f});
            f.partColliders.push_back(&c);
            f.partBodies.push_back(&p.addComponent<Rigidbody>());
            parent = &p;
        }
        auto& emojiObj = scene_->createObject("Emoji", &o);
        f.emoji = &emojiObj.addComponent<CustomerEmoji>();
        f.emoji->emojiImg = &emojiObj.addComponent<Image>();
        // Pairs a pointer to each field with the name it should hold, so a test can compare an
        // icon field with the field's own name.
        for (auto [field, name] : std::initializer_list<std::pair<std::string CustomerEmoji::*, const char*>>{
                 {&CustomerEmoji::angry1, "angry1"}, {&CustomerEmoji::angry2, "angry2"},
                 {&CustomerEmoji::angry3, "angry3"}, {&CustomerEmoji::angry4, "angry4"},
                 {&CustomerEmoji::angry5, "angry5"}, {&CustomerEmoji::happy1, "happy1"},
                 {&CustomerEmoji::happy2, "happy2"}, {&CustomerEmoji::happy3, "happy3"},
                 {&CustomerEmoji::shock1, "shock1"}, {&CustomerEmoji::shock2, "shock2"},
                 {&CustomerEmoji::standart, "standart"}, {&CustomerEmoji::dead, "dead"}})
            f.emoji->*field = name;
        auto& marker = scene_->createObject("NoPay", &emojiObj);
        f.emoji->noPayEmoji = &marker;
        f.emoji->noPayEscapeTimerTxt = &scene_->createObject("Timer", &marker).addComponent<Label>();

        Civil& c = *f.civil;
        // With no points given, the customer wanders between the corners of a 5 by 5 square well
        // away from the door. A test that needs a known route passes its own.
        c.civilPos = wander.empty() ? std::vector<Vec3>{{20, 0, 20}, {25, 0, 20}, {20, 0, 25}, {25, 0, 25}} : wander;
        c.myAgent = f.agent;
        c.anim = f.anim;
        c.mySource = &source;
        c.myHips = &hips;
        // Repeats the local position given to the hips above; change both together.
        c.hipsVector = {0, 1, 0};
        c.customerEmoji = f.emoji;
        c.walkSpeed = 3;
        c.stopSpeed = 0;
        c.cafeDoorPos = kDoor;
        c.earlySpawnPos = {{-2, 0, -10}, {2, 0, -10}};
        // The word Joystick fills indexes 0 to 7, so the character at index 8 is B or W and picks
        // the field. Any name added here must keep that layout. Both gamepads are switched off
        // before the figure wakes.
        for (const char* name : {"JoystickBlack", "JoystickWhite"}) {
            auto& j = scene_->createObject(name, &o);
            j.setActive(false);
            (name[8] == 'B' ? c.joystickBlack : c.joystickWhite) = &j;
        }
        // Done after the links are in place, because the customer's components wake here and may
        // read them.
        scene_->activate(o);
        // The figure stands where the test put it, not at a random wander point.
        f.agent->warp(at);
        figures.push_back(f);
        return f;
    }

    TimerManager* clock = nullptr;
    DoorSign* sign = nullptr;
    Prices* prices = nullptr;
    TableNameSetter* tables = nullptr;
    ArcadeNameSetter* arcades = nullptr;
    GameConsoleNameSetter* consoles = nullptr;
    CheckCafeComputers* check = nullptr;
    CustomerManager* customers = nullptr;
    CommentManager* comments = nullptr;
    CoolingSystem* cooling = nullptr;
    ComputerController* computer = nullptr;
    DeadPeopleSpawnPositions* recovery = nullptr;
    OrderManager* orders = nullptr;
    MoneyTaker* moneyTaker = nullptr;
    BillGenerator* billGenerator = nullptr;
    GameObject* billList = nullptr;
    CivilManager* civilManager = nullptr;
    GameObject* noComeInfo = nullptr;
    GameObject* player = nullptr;
    // In order of creation, so index 0 is Civil0; the size also numbers the next customer.
    std::vector<Figure> figures;

private:
    // Gives back the ItemName, which is what the seat's chair field takes, while the Chair
    // component sits on the same object. Positions are in world space although the objects are
    // nested: for a table at (4, 0, 2) the chair is at (4, 0, 2.8) and the sitting point at (4,
    // 0.45, 2.8).
    ItemName& chair(GameObject& parent, Vec3 at) {
        auto& o = scene_->createObject("Chair", &parent);
        o.transform().setPosition(at);
        auto& name = o.addComponent<ItemName>();
        auto& ch = o.addComponent<Chair>();
        auto& sit = scene_->createObject("SitTransform", &o);
        sit.transform().setPosition(at + Vec3{0, 0.45f, 0});
        ch.sitTransform = &sit;
        return name;
    }
    ItemName& part(GameObject& parent, const char* name, Vec3 at) {
        auto& o = scene_->createObject(name, &parent);
        o.transform().setPosition(at);
        return o.addComponent<ItemName>();
    }
    // The seat's row on the cafe computer, rated as a ready seat's row is.
    Computers& row(float stars, const std::string& name) {
        // A root object rather than a child of the seat, so it has to be activated here. The seat
        // builders call this before activating the seat, so the row is already awake by then.
        auto& o = scene_->createObject("Row");
        auto& r = o.addComponent<Computers>();
        r.stars = stars;
        r.computerName = name;
        // Gives each of the seven references its own object, so switching one label on or off
        // leaves the others alone.
        for (Ref<GameObject>* label : {&r.hour1, &r.hour2, &r.hourhalf, &r.limitless, &r.empty, &r.full, &r.setupNot}) {
            auto& l = scene_->createObject("Label", &o);
            *label = &l;
        }
        scene_->activate(o);
        return r;
    }

    // Owns the scene and everything in it; scene_ is only a shortcut to the scene made in the
    // constructor.
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
};

} // namespace bl::test
