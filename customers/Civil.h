#pragma once
#include <string>
#include <vector>

#include "equipment/SeatedCustomer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Quat.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Vec3.h"
#include "platform/time/Routine.h"

namespace bl {

class Animator;
class ArcadeMachine;
class ArcadeNameSetter;
class AudioSource;
class Collider;
class ComputerController;
class ConsoleController;
class Computers;
class CustomerEmoji;
class DoorSign;
class GameConsoleNameSetter;
class GameObject;
class ItemName;
class Message;
class NavMeshAgent;
class Rigidbody;
class TableController;
class TableNameSetter;

// What a customer is doing; the values are stored and compared as these integers.
enum class CivilEnum : int { Idle = 0, Customer = 1, Down = 2, CustomerArcade = 3, CustomerConsole = 4 };

// A customer character: wanders the street until sent in, takes a seat, plays, earns the cafe money,
// orders, and leaves owing what it earned.
//
// The references to the scene's single managers, the door sign and the cafe computer may be left
// unset on the figure; the customer then takes the scene's one at start.
class Civil : public SeatedCustomer {
    BL_COMPONENT(Civil)
public:
    std::vector<Vec3> civilPos; // the wander points; at least two
    Ref<NavMeshAgent> myAgent;
    Ref<Animator> anim; // bool "walk"; triggers "sit", "console", "arcademachine", "reset"
    Ref<ComputerController> computerController;
    Ref<DoorSign> cafeSign;
    float speed = 0; // always walkSpeed or stopSpeed once set
    Ref<TableNameSetter> tableNameSetter;
    Ref<GameConsoleNameSetter> gameConsoleNameSetter;
    Ref<ArcadeNameSetter> arcadeNameSetter;
    Ref<AudioSource> mySource;
    Ref<GameObject> player; // unset: the object tagged "Player"
    Ref<GameObject> myHips;
    bool noPayEscape = false;
    std::string civilName;
    CivilEnum civilEnum = CivilEnum::Idle;
    float walkSpeed = 1.6f;
    float stopSpeed = 0;
    Vec3 cafeDoorPos{};
    std::vector<Vec3> earlySpawnPos; // near the cafe, for a customer sent from far away
    Ref<TableController> myTable;
    float payedPrice = 0; // what the visit earned the cafe: what the customer owes
    float foodPrice = 0;  // the part of payedPrice that is food and drink it was served
    float sitTimer = 0;   // seconds of session left
    float bonusMoney = 0;
    float happynies = 0;
    bool payeable = false; // owes payedPrice
    Ref<CustomerEmoji> customerEmoji;
    bool dead = false;   // knocked down
    bool guilty = false; // may be hit without a fine
    Vec3 hipsVector{};   // rest position of the hips
    float oneHourSitTimer = 180;
    float staticOneHourSitTimer = 180;
    bool isFemale = false;
    Ref<GameObject> joystickBlack, joystickWhite;
    bool showCivilProperties = false;
    Ref<Message> myMessage; // the order message of the current order

    float sessionLeft() const override { return sitTimer; }
    // The ordered food landed on the customer's seat.
    void OrderDelivered(std::string itemName, float price) override;
    // Puts what the customer owes into the cash: the food it was served as food sales, the rest as
    // the income of its time at the seat.
    void bankOwed();

    // Sent in by the dispatch: choose a kind of seat and try to take one.
    void SetNewCustomer();
    // The new day: a fresh wander point and a fresh mood.
    void NewSleepRandPosition();
    // The seat's stars change the mood as the customer sits down.
    void SetHappynies();
    // Ran off without paying: the countdown starts.
    void NoPayEscapeSTARTED();
    // Gets up again after a knock-down.
    void CivilGoNormal();
    // A voice may play again.
    void TalkSetTrue();
    // A fresh wander point, different from the current one.
    void NewRandCount();
    // Struck by the bat: falls as a ragdoll. `batPosition` is the bat's, `contact` where it struck.
    void knockDown(Vec3 contact, Vec3 batPosition);

    // The seat taken or walked to, and what an arcade visit pays.
    ConsoleController* console() const { return myConsole.get(); }
    ArcadeMachine* arcade() const { return myArcade.get(); }
    float arcadeVisitPrice() const { return arcadeMachinePrice; }
    float noPayEscapeSeconds() const { return noPayEscapeTimer; }
    int wanderIndex() const { return randCount; }

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;

private:
    enum class Leave { SessionOver, Broken, Closed };
    enum class Order { None, Full, Cheap };

    void resolveScene();
    void runOffCountdown();
    void chooseMoodIcon();
    void idleStep();
    void tableStep();
    void consoleStep();
    void arcadeStep();
    void takeChairOf(ItemName* chair);
    bool claimSeat(bool& reserved, CivilEnum state);
    bool tryTable();
    bool tryConsole();
    bool tryArcade();
    int TakeNewArcadeMachineCount();
    void bringCloser();
    void sitAtTable();
    void sitAtConsole();
    void seated(Computers* row);
    bool standUp(Leave why);
    void releaseTable();
    void releaseConsole();
    void leaveTable(Leave why);
    void leaveConsole(Leave why);
    void leaveArcade(bool broken);
    void freeSeat();
    void talk();
    void temperatureRule(float t, bool withFans);
    void chooseSession(Computers* row);
    void orderDraw(bool console);
    Routine orderRoutine(double delay, Order order, bool console);
    Routine arcadeFinish();
    void walkTo(Vec3 target);
    void wanderToFreshPoint();
    void restartWandering();
    void review(std::string_view key, float stars);
    void hideJoysticks();
    bool cafeOpen() const;
    Vec3 position() const;
    float randomHappiness();

    bool arcadepayed = false;
    int randCount = 0;
    Ref<GameObject> chairTransform;
    Ref<GameObject> sitTransform;
    Vec3 chairNearPosition{};
    int tableCount = 0, consoleCount = 0;
    Ref<ConsoleController> myConsole;
    std::vector<Ref<Collider>> colliders;
    std::vector<Ref<Rigidbody>> rigidbodys;
    Ref<Collider> ownCollider;
    Ref<Rigidbody> ownBody;
    Ref<GameObject> arcadeGoPosition;
    int arcadeuseCount = 999;
    Ref<ArcadeMachine> myArcade;
    float arcadeMachinePrice = 0;
    RoutineId arcadeusedRoutine = 0;
    float noPayEscapeTimer = 0;
    bool _talk = true;
    Quat _hipRot{};
};

} // namespace bl
