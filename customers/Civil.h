#pragma once
#include <string>
#include <vector>

#include "equipment/SeatedCustomer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Vec3.h"

namespace bl {

class Animator;
class ArcadeNameSetter;
class AudioSource;
class ComputerController;
class CustomerEmoji;
class DoorSign;
class GameConsoleNameSetter;
class GameObject;
class Message;
class NavMeshAgent;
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
};

} // namespace bl
