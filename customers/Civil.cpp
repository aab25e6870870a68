/*
 * Runs one visitor as a state machine. Each frame update handles the run-off countdown and the
 * mood icon, then the step that fits civilEnum. SetNewCustomer sends an idle visitor to a table,
 * console or arcade machine; the step walks him there, settles him once, and on closing, breakage
 * or the end of his time returns him to Idle and frees the place. A blow from the bat cuts across
 * this: knockDown frees the seat and CivilGoNormal restores the figure 7 seconds later. Speed
 * doubles as a state mark, and a disabled agent means seated or knocked down.
 */
#include "customers/Civil.h"

#include <algorithm>
#include <cmath>

#include "core/LocalizedText.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "customers/CommentManager.h"
#include "customers/CustomerEmoji.h"
#include "customers/CustomerManager.h"
#include "customers/ManWomanSFX.h"
#include "customers/CustomerTexts.h"
#include "customers/MoneyTaker.h"
#include "customers/BillGenerator.h"
#include "customers/OrderManager.h"
#include "customers/VisitorHooks.h"
#include "desktop/Prices.h"
#include "desktop/VideoManager.h"
#include "equipment/ArcadeMachine.h"
#include "equipment/Chair.h"
#include "equipment/CheckCafeComputers.h"
#include "equipment/Computers.h"
#include "equipment/ConsoleController.h"
#include "equipment/CoolingSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Label.h"
#include "player/ItemName.h"
#include "desktop/ComputerController.h"
#include "desktop/Message.h"
#include "equipment/ArcadeNameSetter.h"
#include "equipment/GameConsoleNameSetter.h"
#include "equipment/TableController.h"
#include "equipment/TableNameSetter.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "time/DoorSign.h"
#include "frontend/AudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/time/Random.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Civil)

void Civil::describe(TypeBuilder<Civil>& t) {
    t.field("civilPos", &Civil::civilPos);
    t.field("myAgent", &Civil::myAgent);
    t.field("anim", &Civil::anim);
    t.field("computerController", &Civil::computerController);
    t.field("cafeSign", &Civil::cafeSign);
    t.field("speed", &Civil::speed);
    t.field("tableNameSetter", &Civil::tableNameSetter);
    t.field("gameConsoleNameSetter", &Civil::gameConsoleNameSetter);
    t.field("arcadeNameSetter", &Civil::arcadeNameSetter);
    t.field("mySource", &Civil::mySource);
    t.field("player", &Civil::player);
    t.field("myHips", &Civil::myHips);
    t.field("noPayEscape", &Civil::noPayEscape);
    t.field("civilName", &Civil::civilName);
    t.field("civilEnum", &Civil::civilEnum);
    t.field("walkSpeed", &Civil::walkSpeed);
    t.field("stopSpeed", &Civil::stopSpeed);
    t.field("cafeDoorPos", &Civil::cafeDoorPos);
    t.field("earlySpawnPos", &Civil::earlySpawnPos);
    t.field("myTable", &Civil::myTable);
    t.field("payedPrice", &Civil::payedPrice);
    t.field("foodPrice", &Civil::foodPrice);
    t.field("sitTimer", &Civil::sitTimer);
    t.field("bonusMoney", &Civil::bonusMoney);
    t.field("happynies", &Civil::happynies);
    t.field("payeable", &Civil::payeable);
    t.field("customerEmoji", &Civil::customerEmoji);
    t.field("dead", &Civil::dead);
    t.field("guilty", &Civil::guilty);
    t.field("hipsVector", &Civil::hipsVector);
    t.field("oneHourSitTimer", &Civil::oneHourSitTimer);
    t.field("staticOneHourSitTimer", &Civil::staticOneHourSitTimer);
    t.field("isFemale", &Civil::isFemale);
    t.field("joystickBlack", &Civil::joystickBlack);
    t.field("joystickWhite", &Civil::joystickWhite);
    t.field("showCivilProperties", &Civil::showCivilProperties);
    t.field("myMessage", &Civil::myMessage);
    t.field("arcadepayed", &Civil::arcadepayed);
    t.field("randCount", &Civil::randCount);
    t.field("chairTransform", &Civil::chairTransform);
    t.field("sitTransform", &Civil::sitTransform);
    t.field("chairNearPosition", &Civil::chairNearPosition);
    t.field("tableCount", &Civil::tableCount);
    t.field("consoleCount", &Civil::consoleCount);
    t.field("myConsole", &Civil::myConsole);
    t.field("arcadeGoPosition", &Civil::arcadeGoPosition);
    t.field("arcadeuseCount", &Civil::arcadeuseCount);
    t.field("myArcade", &Civil::myArcade);
    t.field("arcadeMachinePrice", &Civil::arcadeMachinePrice);
    t.field("noPayEscapeTimer", &Civil::noPayEscapeTimer);
    t.field("_talk", &Civil::_talk);
    t.operation("OrderDelivered", &Civil::OrderDelivered);
    t.operation("SetNewCustomer", &Civil::SetNewCustomer);
    t.operation("NewSleepRandPosition", &Civil::NewSleepRandPosition);
    t.operation("SetHappynies", &Civil::SetHappynies);
    t.operation("NoPayEscapeSTARTED", &Civil::NoPayEscapeSTARTED);
    t.operation("CivilGoNormal", &Civil::CivilGoNormal);
    t.operation("TalkSetTrue", &Civil::TalkSetTrue);
    t.operation("NewRandCount", &Civil::NewRandCount);
}

void Civil::OrderDelivered(std::string itemName, float price) {
    happynies += static_cast<float>(engine().random().rangeInclusive(0, 9));
    if (myMessage) myMessage->LineOn();
    static constexpr const char* foods[] = {"chocolate", "cola", "energy", "waterbootle", "hotdog", "hamburger"};
    for (const char* food : foods) {
        if (itemName != food) continue;
        // The price goes into both sums: payedPrice is the whole debt and foodPrice the part of it
        // that bankOwed books as food. An item outside the list has already lifted the mood but
        // adds no charge.
        payedPrice += price;
        foodPrice += price;
        if (AudioManager::Instance) AudioManager::Instance->PlaySound(AudioManager::Instance->cashRegister, 0.3f, 0);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Texts the customer posts itself, in assets/text/customers.json.

namespace {

constexpr std::string_view kCold = CustomerTexts::cold;
constexpr std::string_view kVeryCold = CustomerTexts::veryCold;
constexpr std::string_view kWeakFan = CustomerTexts::weakFan;
constexpr std::string_view kFanCooled = CustomerTexts::fanCooled;
constexpr std::string_view kHot = CustomerTexts::hot;
constexpr std::string_view kSweltering = CustomerTexts::sweltering;
constexpr std::string_view kUselessFan = CustomerTexts::uselessFan;
constexpr std::string_view kTokenExpensive = CustomerTexts::tokenExpensive;
constexpr auto kHit = CustomerTexts::hit;

// The fan whose breeze is weak.
constexpr std::string_view kWeakFanName = "Fan CR22";
constexpr float kTokenPriceLimit = 202;

// What each hourly price level multiplies the earning rate by; other levels earn nothing.
float priceFactor(int level) {
    switch (level) {
    case 1: return 2;
    case 2: return 1.5f;
    case 3: return 1;
    case 4: return 7.5f;
    case 5: return 5;
    default: return 0;
    }
}

// The first threshold reached from the top decides: 3.7 stars gives 1.5, 1.2 gives -0.2, and less
// than 1 gives -0.5. The result is one term of bonusMoney, so a poor seat lowers the earning rate.
float starStep(float s) {
    if (s >= 4.5f) return 2;
    if (s >= 4) return 1.8f;
    if (s >= 3.5f) return 1.5f;
    if (s >= 3) return 1;
    if (s >= 2.5f) return 0.5f;
    if (s >= 2) return 0.3f;
    if (s >= 1.5f) return 0.2f;
    if (s >= 1) return -0.2f;
    return -0.5f;
}

// Compares for equality, which works for these whole and half ratings because a float holds them
// exactly. A value not listed, such as 2.5, adds 0.
float headsetBonus(float stars) {
    if (stars == 5) return 25;
    if (stars == 3.5f) return 20;
    if (stars == 3) return 15;
    if (stars == 2) return 10;
    if (stars == 1) return 5;
    return 0;
}

VideoManager* videoOf(ItemName* item) {
    if (!item || !item->videoClip) return nullptr;
    if (auto* v = item->videoClip->getComponent<VideoManager>()) return v;
    return item->videoClip->getComponentInChildren<VideoManager>(true);
}

void closeVideoOf(ItemName* item) {
    if (!item || !item->gameObject().activeInHierarchy()) return;
    if (VideoManager* v = videoOf(item)) v->CloseGame();
}

void playSound(AudioClip AudioManager::* clip, float volume) {
    if (AudioManager* a = AudioManager::Instance) a->PlaySound(a->*clip, volume, 0);
}

} // namespace

Vec3 Civil::position() const { return transform().position(); }

bool Civil::cafeOpen() const { return cafeSign && cafeSign->cafeIsOpen; }

// A whole number from -20 to 19. In chooseMoodIcon -20 shows as angry2, -15 as angry1, 5 as
// standart and 15 as shock1.
float Civil::randomHappiness() { return static_cast<float>(engine().random().rangeInclusive(-20, 19)); }

void Civil::review(std::string_view key, float stars) {
    if (!CommentManager::Instance) return;
    if (auto text = LocalizedText::fromCatalog(engine().texts(), key).select(engine().prefs()))
        CommentManager::Instance->GenerateComment(*text, stars);
}

// A request is dropped while the agent is disabled, as it is for a seated or fallen visitor, so
// the agent has to be enabled before the call.
void Civil::walkTo(Vec3 target) {
    if (myAgent && myAgent->isActiveAndEnabled()) myAgent->setDestination(target);
}

// Sends the agent at once instead of leaving it to idleStep, which asks for a path only when speed
// is not yet walkSpeed. A visitor who gives up while still walking would otherwise keep heading
// for the seat.
void Civil::wanderToFreshPoint() {
    if (civilPos.empty()) return;
    randCount = engine().random().range(0, static_cast<int>(civilPos.size()));
    walkTo(civilPos[static_cast<std::size_t>(randCount)]);
}

// Fills only the references that are still empty. SetNewCustomer calls it again after start, so an
// object that was absent at first can still be found.
void Civil::resolveScene() {
    Scene& s = scene();
    if (!cafeSign) cafeSign = s.findComponent<DoorSign>();
    if (!computerController) computerController = s.findComponent<ComputerController>();
    if (!tableNameSetter) tableNameSetter = TableNameSetter::Instance;
    if (!gameConsoleNameSetter) gameConsoleNameSetter = GameConsoleNameSetter::Instance;
    if (!arcadeNameSetter) arcadeNameSetter = ArcadeNameSetter::Instance;
    if (!player) {
        const auto players = s.findWithTag("Player");
        if (!players.empty()) player = players.front();
    }
}

void Civil::awake() {
    if (!civilPos.empty()) randCount = engine().random().range(0, static_cast<int>(civilPos.size()));
    // The body parts lie still inside the figure until a knock-down lets them fall.
    if (myHips) {
        for (Collider* c : myHips->getComponentsInChildren<Collider>(true)) {
            colliders.emplace_back(c);
            c->setEnabled(false);
        }
        for (Rigidbody* b : myHips->getComponentsInChildren<Rigidbody>(true)) {
            rigidbodys.emplace_back(b);
            b->setKinematic(true);
            b->setUseGravity(false);
        }
        _hipRot = myHips->transform().localRotation();
    }
    ownCollider = getComponent<Collider>();
    // The walking mesh does not know the furniture, so a solid figure would shove tables and chairs
    // out of their sets on its way. As a trigger it still meets the bat, the pay volume and the
    // door volumes, and pushes nothing.
    if (ownCollider) {
        ownCollider->setEnabled(true);
        ownCollider->setTrigger(true);
    }
    // The agent drives the figure, so its own body follows it kinematically: a dynamic body under a
    // transform the agent moves would fall and be pushed against the agent's placement each step.
    ownBody = getComponent<Rigidbody>();
    if (ownBody) {
        ownBody->setKinematic(true);
        ownBody->setUseGravity(false);
    }
    if (!civilPos.empty()) {
        const int at = engine().random().range(0, static_cast<int>(civilPos.size()));
        if (myAgent) myAgent->warp(civilPos[static_cast<std::size_t>(at)]);
        else transform().setPosition(civilPos[static_cast<std::size_t>(at)]);
    }
    happynies = randomHappiness();
}

void Civil::start() {
    resolveScene();
    // The wandering acts on a change of speed. A figure that starts out standing on its own wander
    // point at the stop speed would never move, so it begins from the speed that makes the first
    // step act: walking when it has arrived (it stops and picks the next point), stopped otherwise.
    if (civilEnum == CivilEnum::Idle) restartWandering();
}

void Civil::restartWandering() {
    if (civilPos.empty()) return;
    // The distance 2 has to match idleStep's test. That step acts only when speed differs from the
    // one it wants, so the opposite one is chosen here: 5 away gives stopSpeed, and the next step
    // sends him walking.
    const bool there = Vec3::distance(position(), civilPos[static_cast<std::size_t>(randCount)]) < 2;
    speed = there ? walkSpeed : stopSpeed;
}

// ---------------------------------------------------------------------------------------------
// The frame.

void Civil::update() {
    runOffCountdown();
    chooseMoodIcon();
    // Speed is handed over before the steps run, so a change made in a step reaches the agent and
    // the walk animation on the next frame.
    if (myAgent) myAgent->speed = speed;
    if (anim) anim->setBool("walk", speed == walkSpeed);
    // Idle is tested first, so a seat step that falls back to Idle does not start idleStep until
    // the next frame.
    if (civilEnum == CivilEnum::Idle) idleStep();
    if (civilEnum == CivilEnum::Customer) tableStep();
    if (civilEnum == CivilEnum::CustomerConsole) consoleStep();
    if (civilEnum == CivilEnum::CustomerArcade) arcadeStep();
}

void Civil::runOffCountdown() {
    // Tested before the time is added, so the run-off ends on the frame after the count reaches
    // 30. The visitor then got away: payeable is cleared and nothing is banked here.
    if (noPayEscapeTimer >= 30) {
        noPayEscape = false;
        noPayEscapeTimer = 0;
        guilty = false;
        payeable = false;
        sitTimer = 0;
    }
    GameObject* marker = customerEmoji ? customerEmoji->noPayEmoji.get() : nullptr;
    if (noPayEscape) {
        if (marker) marker->setActive(true);
        noPayEscapeTimer += static_cast<float>(engine().time().deltaTime);
        // Cutting off the fraction makes the label count down in whole seconds: at 12.7 seconds it
        // reads 30 - 12 = 18.
        if (customerEmoji && customerEmoji->noPayEscapeTimerTxt)
            customerEmoji->noPayEscapeTimerTxt->text =
                std::to_string(30 - static_cast<int>(std::trunc(noPayEscapeTimer)));
    } else if (marker) {
        marker->setActive(false);
    }
}

void Civil::chooseMoodIcon() {
    CustomerEmoji* e = customerEmoji;
    if (!e) return;
    const float h = happynies;
    // Each rule tests one open range and a later one overrides an earlier one. The values between
    // the ranges (exactly 10, 20, 30, 50 and 85) show the middle picture, and below -80 the sharpest
    // anger, rather than whatever was shown before.
    if (dead) {
        // A fallen visitor shows this picture whatever his mood. The negative limits below run
        // from the lowest up, so the first match is the narrowest: -60 misses -70, meets -50 and
        // shows angry4.
        e->SetEmojies(e->dead);
    } else if (h <= -70) {
        e->SetEmojies(e->angry5);
    } else if (h <= -50) {
        e->SetEmojies(e->angry4);
    } else if (h <= -35) {
        e->SetEmojies(e->angry3);
    } else if (h <= -20) {
        e->SetEmojies(e->angry2);
    } else if (h <= -10) {
        e->SetEmojies(e->angry1);
    } else if (h < 10) {
        e->SetEmojies(e->standart);
    } else if (h > 10 && h < 20) {
        e->SetEmojies(e->shock1);
    } else if (h > 20 && h < 30) {
        e->SetEmojies(e->shock2);
    } else if (h > 30 && h < 50) {
        e->SetEmojies(e->happy1);
    } else if (h > 50 && h < 85) {
        e->SetEmojies(e->happy2);
    } else if (h > 85) {
        e->SetEmojies(e->happy3);
    } else {
        e->SetEmojies(e->standart);
    }
    const bool near = player && Vec3::distance(player->transform().position(), position()) < 4;
    if (e->gameObject().activeSelf() != near) e->gameObject().setActive(near);
}

void Civil::idleStep() {
    if (civilPos.empty()) return;
    const Vec3 target = civilPos[static_cast<std::size_t>(randCount)];
    if (Vec3::distance(position(), target) >= 2) {
        // Speed is the mark that the path was already asked for. From 5 away at stopSpeed the walk
        // is ordered once; under 2 the figure stops once and NewRandCount follows in 2 seconds,
        // after which a target at least 2 away starts the cycle again.
        if (speed != walkSpeed) {
            walkTo(target);
            speed = walkSpeed;
        }
    } else if (speed != stopSpeed) {
        speed = stopSpeed;
        invoke("NewRandCount", 2);
    }
}

void Civil::NewRandCount() {
    const int n = static_cast<int>(civilPos.size());
    // The redraw below ends only with two points or more. Just the index changes, so a call that
    // fires after the visitor took a seat does not redirect his agent.
    if (n < 2) return;
    int next = randCount;
    while (next == randCount) next = engine().random().range(0, n);
    randCount = next;
}

// ---------------------------------------------------------------------------------------------
// Being sent and choosing a seat.

void Civil::SetNewCustomer() {
    // Meant for an idle visitor: the tries below overwrite myTable, myConsole or myArcade and do
    // not release a place already held.
    resolveScene();
    CheckCafeComputers* check = CheckCafeComputers::Instance;
    if (check) check->CHECKCAFESTATUS();
    const bool pc = check && check->pcOpen, console = check && check->gameConsoleOpen,
               arcade = check && check->arcadeMachineOpen;
    // The draw sets which kind is preferred and the open flags pick the fallback: with 0 drawn,
    // tables closed and consoles open, tryConsole runs. The choice depends on the flags and not on
    // the result, so a refused tryTable leaves the visitor idle until he is sent again.
    switch (engine().random().rangeInclusive(0, 2)) {
    case 0:
        if (pc) tryTable();
        else if (console) tryConsole();
        else if (arcade) tryArcade();
        break;
    case 1:
        if (arcade) tryArcade();
        else if (pc) tryTable();
        else if (console) tryConsole();
        break;
    default:
        if (console) tryConsole();
        else if (pc) tryTable();
        else if (arcade) tryArcade();
        break;
    }
    if (CustomerManager::Instance) CustomerManager::Instance->CheckCustomers();
}

namespace {

// A random seat of a ready list, as a table or a console corner is drawn; null for an empty list or a
// seat destroyed since.
template <class Seat> Seat* drawSeat(Engine& engine, std::vector<Ref<Seat>>& ready, int& index) {
    if (ready.empty()) return nullptr;
    index = engine.random().range(0, static_cast<int>(ready.size()));
    return ready[static_cast<std::size_t>(index)];
}

} // namespace

// The chair of the seat just drawn, and where on it the body goes.
void Civil::takeChairOf(ItemName* chair) {
    // Both references are set even when null, so the chair of an earlier visit cannot be taken for
    // this one.
    chairTransform = chair ? &chair->gameObject() : nullptr;
    Chair* c = chairTransform ? chairTransform->getComponent<Chair>() : nullptr;
    sitTransform = c ? c->sitTransform.get() : nullptr;
}

bool Civil::tryTable() {
    if (!tableNameSetter || !cafeOpen() || dead) return false;
    TableController* table = drawSeat(engine(), tableNameSetter->readyTables, tableCount);
    if (!table) return false;
    // Set before the claim, so after a refusal myTable may name a table someone else holds.
    // Whether the seat is his is told by civilEnum, which claimSeat changes only on success.
    myTable = table;
    takeChairOf(table->chair);
    return claimSeat(table->reserved, CivilEnum::Customer);
}

bool Civil::tryConsole() {
    if (!gameConsoleNameSetter || !cafeOpen() || dead) return false;
    ConsoleController* console = drawSeat(engine(), gameConsoleNameSetter->readyTables, consoleCount);
    if (!console) return false;
    myConsole = console;
    takeChairOf(console->chair);
    return claimSeat(console->reserved, CivilEnum::CustomerConsole);
}

// A seat drawn free is claimed and walked to; one already taken leaves the customer idle.
bool Civil::claimSeat(bool& reserved, CivilEnum state) {
    if (reserved) return false;
    bringCloser();
    civilEnum = state;
    // The reference reaches the table's or console's own flag, so other visitors who draw it are
    // refused until releaseTable or releaseConsole clears it.
    reserved = true;
    return true;
}

int Civil::TakeNewArcadeMachineCount() {
    // 999 is the answer for no machine, which tryArcade tests, so the list has to stay short of
    // 1000 entries. One machine is drawn without a redraw: if it is busy, this try fails even when
    // another is free.
    if (!arcadeNameSetter || arcadeNameSetter->readyArcades.empty()) return 999;
    auto& ready = arcadeNameSetter->readyArcades;
    const int i = engine().random().range(0, static_cast<int>(ready.size()));
    ArcadeMachine* m = ready[static_cast<std::size_t>(i)];
    return m && m->readyToUse && m->useable ? i : 999;
}

bool Civil::tryArcade() {
    arcadeuseCount = TakeNewArcadeMachineCount();
    arcadeMachinePrice = Prices::Instance ? Prices::Instance->tokenPrices : 0;
    if (arcadeuseCount == 999) return false;
    if (arcadeMachinePrice >= kTokenPriceLimit) {
        const float stars = engine().random().range(1.5f, 2.5f);
        review(kTokenExpensive, stars);
        return false;
    }
    ArcadeMachine* m = arcadeNameSetter->readyArcades[static_cast<std::size_t>(arcadeuseCount)];
    arcadeGoPosition = m->usePosition.get();
    myArcade = m;
    // The machine's counterpart of reserved; leaveArcade, arcadeFinish and freeSeat set it back.
    m->useable = false;
    bringCloser();
    civilEnum = CivilEnum::CustomerArcade;
    return true;
}

void Civil::bringCloser() {
    if (earlySpawnPos.empty() || Vec3::distance(position(), cafeDoorPos) <= 20) return;
    const int i = engine().random().range(0, static_cast<int>(earlySpawnPos.size()));
    if (myAgent) myAgent->warp(earlySpawnPos[static_cast<std::size_t>(i)]);
    else transform().setPosition(earlySpawnPos[static_cast<std::size_t>(i)]);
}

// ---------------------------------------------------------------------------------------------
// Tables and consoles.

void Civil::tableStep() {
    TableController* table = myTable;
    // Closing and breakage are tested before anything else in the frame, so they end the visit
    // while he is still walking as well as when he sits.
    if (!cafeOpen()) return leaveTable(Leave::Closed);
    if (!table || !table->readyForUse || !table->gameObject().activeInHierarchy()) return leaveTable(Leave::Broken);
    // This is tested for a seated visitor too, when his place is that of sitTransform. That point
    // has to lie within 1 of the chair, or the step would take him for a walker again.
    if (!chairTransform || Vec3::distance(position(), chairTransform->transform().position()) > 1) {
        if (chairTransform) walkTo(chairTransform->transform().position());
        // Also the mark for the arrival: reaching the chair at walkSpeed runs sitAtTable once,
        // which sets stopSpeed, and later frames go to seated.
        speed = walkSpeed;
        return;
    }
    talk();
    // The session ends on the frame after the timer drops below 0: with 0.01 left and a frame of
    // 0.02, seated still earns for that frame, and the next one leaves.
    if (speed != stopSpeed) sitAtTable();
    else if (sitTimer >= 0) seated(table->myComputer);
    else leaveTable(Leave::SessionOver);
}

void Civil::consoleStep() {
    ConsoleController* console = myConsole;
    if (!cafeOpen()) return leaveConsole(Leave::Closed);
    if (!console || !console->readyForUse) return leaveConsole(Leave::Broken);
    if (!chairTransform || Vec3::distance(position(), chairTransform->transform().position()) > 1) {
        if (chairTransform) walkTo(chairTransform->transform().position());
        speed = walkSpeed;
        return;
    }
    talk();
    if (speed != stopSpeed) sitAtConsole();
    else if (sitTimer >= 0) seated(console->myComputer);
    else leaveConsole(Leave::SessionOver);
}

void Civil::talk() {
    if (!_talk) return;
    if (mySource && ManWomanSFX::Instance) ManWomanSFX::Instance->CivilSfxTime(*mySource, isFemale ? "woman" : "man");
    _talk = false;
    // Voices are cosmetic: their timing draws from the cosmetic stream, so no rule's numbers move.
    invoke("TalkSetTrue", engine().cosmeticRandom().range(7.0f, 13.0f));
}

void Civil::TalkSetTrue() { _talk = true; }

namespace {

// Puts the body on the chair: the agent lets go of it while seated.
void sitDown(Civil& c, NavMeshAgent* agent, GameObject* sit) {
    // Disabled before the move, since the agent would otherwise keep driving the transform.
    // standUp and orderRoutine later read the disabled agent as the sign of a seated visitor.
    if (agent) agent->setEnabled(false);
    if (sit) {
        c.transform().setPosition(sit->transform().position());
        c.transform().setRotation(sit->transform().rotation());
    }
}

} // namespace

void Civil::sitAtTable() {
    TableController* table = myTable;
    speed = stopSpeed;
    // Remembered before sitDown moves the body onto the chair; standUp warps the agent back to
    // this spot.
    chairNearPosition = position();
    sitDown(*this, myAgent, sitTransform);
    if (anim) anim->setTrigger("sit");
    if (table->myComputer) table->myComputer->SetFull(this);
    table->myCivil = this;
    SetHappynies();
    const float t = CoolingSystem::Instance ? CoolingSystem::Instance->WhatMyRoomTempature(position()) : 0;
    if (table->headset) {
        if (table->headset->gameObject().activeInHierarchy()) {
            happynies += headsetBonus(table->headset->starPoint);
        } else {
            table->headset = nullptr;
            table->headsetName.clear();
        }
    }
    // Has to precede chooseSession, which builds the session's length from the oneHourSitTimer set
    // here.
    temperatureRule(t, true);
    chooseSession(table->myComputer);
    const float s = table->computerStars;
    const float g = computerController ? computerController->generalStorePoint : 0;
    // With 4 stars and a store point of 3, a desktop gives 4 * 0.6 + 3 * 0.4 + 1.8 = 5.4 and a
    // laptop 4 * 0.3 + 1.2 + 1.8 = 4.2. At a price factor of 1 that is the money earned per
    // second.
    bonusMoney = s * (table->laptopSetup ? 0.3f : 0.6f) + g * 0.4f + starStep(s);
    payedPrice = 0;
    orderDraw(false);
    ItemName* screen = table->laptopSetup ? table->notebook.get() : table->screen.get();
    // On average one visitor in five gets the other game and becomes guilty, so a blow against him
    // brings no bill in knockDown.
    const bool forbidden = engine().random().value() < 0.2f;
    if (forbidden) guilty = true;
    if (VideoManager* v = videoOf(screen)) v->OpenGame(forbidden ? 1 : 0);
}

void Civil::sitAtConsole() {
    ConsoleController* console = myConsole;
    speed = stopSpeed;
    chairNearPosition = position();
    sitDown(*this, myAgent, sitTransform);
    if (anim) anim->setTrigger("console");
    if (console->myComputer) console->myComputer->SetFull(this);
    console->myCivil = this;
    SetHappynies();
    const bool black = console->remoteControllerName == "Joystick Black";
    if (joystickBlack) joystickBlack->setActive(black);
    if (joystickWhite) joystickWhite->setActive(!black);
    console->RemoteControllerLayerCantSee();
    const float t = CoolingSystem::Instance ? CoolingSystem::Instance->WhatMyRoomTempature(position()) : 0;
    // The flag keeps a table left over in myTable from an earlier visit, and its fan, out of the
    // rule.
    temperatureRule(t, false);
    chooseSession(console->myComputer);
    const float s = console->computerStars;
    const float g = computerController ? computerController->generalStorePoint : 0;
    bonusMoney = s * 0.6f + g * 0.4f + starStep(s);
    payedPrice = 0;
    orderDraw(true);
    if (VideoManager* v = videoOf(console->television)) v->OpenGame(0);
}

void Civil::SetHappynies() {
    float stars = 0;
    // The console counts only in its own state, because myConsole and myTable keep their last
    // values after a visit.
    if (civilEnum == CivilEnum::CustomerConsole && myConsole) stars = myConsole->computerStars;
    else if (myTable) stars = myTable->computerStars;
    // The limits are doubles, so a float rating decides by its stored value: 4.4 is held slightly
    // above 4.4 and draws 60 to 84, while 2.3 is held slightly below 2.3 and draws -35 to -11.
    // Under 1.3 nothing is added.
    const double s = stars;
    Random& r = engine().random();
    int add = 0;
    if (s >= 4.4) add = r.rangeInclusive(60, 84);
    else if (s >= 4) add = r.rangeInclusive(40, 54);
    else if (s >= 3.5) add = r.rangeInclusive(15, 34);
    else if (s >= 3) add = r.rangeInclusive(0, 14);
    else if (s >= 2.3) add = r.rangeInclusive(-15, -1);
    else if (s >= 1.3) add = r.rangeInclusive(-35, -11);
    happynies += static_cast<float>(add);
}

void Civil::temperatureRule(float t, bool withFans) {
    const float S = staticOneHourSitTimer;
    Random& r = engine().random();
    const bool english = engine().prefs().getString(PrefKeys::language) == "english";
    TableController* table = withFans ? myTable.get() : nullptr;
    const bool fan = table && table->fan;
    // The ranges leave out their ends: at exactly 18, 22, 28 or 32 no branch runs, so the hour
    // keeps its last length and no review is posted. With S = 100, a temperature of 25 gives 100,
    // 20 gives 50 and 15 gives 30.
    if (22 < t && t < 28) {
        oneHourSitTimer = S;
    } else if (18 < t && t < 22) {
        oneHourSitTimer = 0.5f * S;
        review(kCold, r.range(2.5f, 3.5f));
        happynies -= 20;
    } else if (t < 18) {
        oneHourSitTimer = 0.3f * S;
        review(kVeryCold, r.range(1.8f, 2.5f));
        happynies -= 40;
    } else if (28 < t && t < 32) {
        if (fan && table->fanName == kWeakFanName) {
            oneHourSitTimer = 0.7f * S;
            review(kWeakFan, r.range(2.5f, 3.5f));
            happynies -= 10;
        } else if (fan) {
            oneHourSitTimer = 0.85f * S;
            review(kFanCooled, english ? r.range(3.0f, 3.5f) : r.range(1.5f, 2.5f));
        } else {
            oneHourSitTimer = 0.5f * S;
            review(kHot, r.range(2.5f, 3.5f));
            happynies -= 20;
        }
    } else if (t > 32) {
        oneHourSitTimer = 0.3f * S;
        if (fan) {
            review(kUselessFan, english ? r.range(2.0f, 2.5f) : r.range(2.5f, 3.5f));
            happynies -= 30;
        } else {
            review(kSweltering, r.range(1.8f, 2.5f));
            happynies -= 40;
        }
    }
}

void Civil::chooseSession(Computers* row) {
    // The four kinds are equally likely. With an hour of 50 the timer is 50, 100, 25 or, without a
    // limit, 40 to 150. A missing row skips only the call on it.
    switch (engine().random().rangeInclusive(0, 3)) {
    case 0:
        if (row) row->Set1Hour();
        sitTimer = oneHourSitTimer;
        break;
    case 1:
        if (row) row->Set2Hour();
        sitTimer = 2 * oneHourSitTimer;
        break;
    case 2:
        if (row) row->SetHalfHour();
        sitTimer = 0.5f * oneHourSitTimer;
        break;
    default:
        if (row) row->SetLimitless();
        sitTimer = engine().random().range(0.8f * oneHourSitTimer, 3 * oneHourSitTimer);
        break;
    }
}

void Civil::bankOwed() {
    Money money = Money::of(engine());
    // Food is already part of payedPrice, so it is split off rather than added: 12 owed with 5 of
    // food books 7 as session income and 5 as food. The minimum keeps the session part from going
    // below 0 when food is the larger.
    const float food = std::min(foodPrice, payedPrice);
    money.add(payedPrice - food, MoneyReason::SessionIncome);
    if (food > 0) money.add(food, MoneyReason::FoodSale);
}

void Civil::orderDraw(bool console) {
    foodPrice = 0; // a new visit: nothing served yet
    Random& r = engine().random();
    // A full order has a chance of 35%. The second number is drawn only when the first fails, so a
    // cheap order has 0.65 * 0.5 = 32.5% and no order the remaining 32.5%.
    if (r.value() > 0.65f) {
        startRoutine(orderRoutine(r.rangeInclusive(5, console ? 7 : 6), Order::Full, console));
    } else if (r.value() > 0.5f) {
        startRoutine(orderRoutine(r.rangeInclusive(5, console ? 7 : 6), Order::Cheap, console));
    }
}

Routine Civil::orderRoutine(double delay, Order order, bool console) {
    co_await waitSeconds(delay);
    OrderManager* orders = OrderManager::Instance;
    // Checked after the wait, since he may have left meanwhile; an enabled agent means he is no
    // longer sitting.
    if (!orders || !myAgent || myAgent->enabled()) co_return;
    if (console) {
        if (ConsoleController* c = myConsole) {
            if (order == Order::Full) orders->SetOrderConsole(c->computerName, c, "console", this);
            else orders->VeryLowSetterConsole(c->computerName, c, "console", this);
        }
    } else if (TableController* t = myTable) {
        if (order == Order::Full) orders->SetOrderTable(t->computerName, t, "pc", this);
        else orders->VeryLowSetterTable(t->computerName, t, "pc", this);
    }
}

void Civil::seated(Computers* row) {
    const float dt = static_cast<float>(engine().time().deltaTime);
    sitTimer -= dt;
    // Earned by time, not by frame: 0.02 seconds at level 2 with a bonus of 5.4 adds 0.02 * 1.5 *
    // 5.4 = 0.162. Without Prices level 3 applies, a factor of 1.
    payedPrice += dt * priceFactor(Prices::Instance ? Prices::Instance->cafePriceCounter : 3) * bonusMoney;
    if (row) row->totalEarnedPrices = payedPrice;
}

// What every way of leaving a table or a console corner does before the seat is freed; true when the
// customer was seated (or its session ran out), so that it owes what it earned.
bool Civil::standUp(Leave why) {
    // Read before the agent is enabled below, which would erase the sign that he was sitting.
    const bool wasSeated = myAgent && !myAgent->enabled();
    if (anim) anim->setTrigger("reset");
    if (myAgent) myAgent->setEnabled(true);
    const bool seatedExit = why == Leave::SessionOver || wasSeated;
    // The body is still on the chair, so the agent is put back where he stood before sitting;
    // someone who gave up on the way stays where he is.
    if (seatedExit && myAgent) myAgent->warp(chairNearPosition);
    wanderToFreshPoint();
    civilEnum = CivilEnum::Idle;
    if (CustomerManager::Instance) CustomerManager::Instance->CheckCustomers();
    // Only marks him as owing: nothing is banked here, and payedPrice keeps the sum until sitting
    // down again resets it.
    if (seatedExit) payeable = true;
    if (why == Leave::Broken) {
        if (CommentManager::Instance) CommentManager::Instance->TableBrokenComment();
        happynies -= 25;
    }
    return seatedExit;
}

void Civil::releaseTable() {
    TableController* table = myTable;
    if (!table) return;
    table->reserved = false;
    table->neededItems.clear();
    if (table->myComputer) table->myComputer->SetEmpty();
    table->myCivil = nullptr;
    closeVideoOf(table->laptopSetup ? table->notebook.get() : table->screen.get());
}

void Civil::releaseConsole() {
    ConsoleController* console = myConsole;
    if (!console) return;
    console->reserved = false;
    console->neededItems.clear();
    if (console->myComputer) console->myComputer->SetEmpty();
    console->myCivil = nullptr;
    closeVideoOf(console->television);
}

void Civil::leaveTable(Leave why) {
    standUp(why);
    releaseTable();
    if (myMessage) myMessage->LineOn();
}

void Civil::hideJoysticks() {
    if (joystickBlack) joystickBlack->setActive(false);
    if (joystickWhite) joystickWhite->setActive(false);
    if (myConsole) myConsole->RemoteControllerLayerNormal();
}

void Civil::leaveConsole(Leave why) {
    const bool seatedExit = standUp(why);
    // Skipped only when the cafe closed before he sat down: the joysticks were not shown yet, so
    // there is nothing to put back.
    if (why != Leave::Closed || seatedExit) hideJoysticks();
    releaseConsole();
    if (myMessage) myMessage->LineOn();
}

// ---------------------------------------------------------------------------------------------
// Arcade machines.

void Civil::arcadeStep() {
    ArcadeMachine* m = myArcade;
    const bool broken = !m || !m->readyToUse;
    if (!cafeOpen() || broken) return leaveArcade(broken);
    const Vec3 at = arcadeGoPosition ? arcadeGoPosition->transform().position() : m->transform().position();
    // Tighter than the 1 used at chairs: no sitDown follows, so he plays where he stops.
    if (Vec3::distance(position(), at) > 0.25f) {
        walkTo(at);
        speed = walkSpeed;
        return;
    }
    talk();
    if (speed == stopSpeed) return;
    speed = stopSpeed;
    if (arcadeGoPosition) transform().setRotation(arcadeGoPosition->transform().rotation());
    if (anim) anim->setTrigger("arcademachine");
    // If he is moved off and walks back, the play is already paid for, and neither the charge nor
    // a second arcadeFinish is started.
    if (arcadepayed) return;
    arcadepayed = true;
    // Until here the sum is the token price; the play itself is added on top. A token price of 20
    // and an arcadeMoney of 10 come to between 25 and 40, banked at once without going through
    // payeable.
    arcadeMachinePrice += engine().random().range(0.5f * m->arcadeMoney, 2 * m->arcadeMoney);
    Money::of(engine()).add(arcadeMachinePrice, MoneyReason::SessionIncome);
    if (MoneyTaker::Instance) MoneyTaker::Instance->GenerateMoneyTaker(arcadeMachinePrice);
    if (mySource && AudioManager::Instance) mySource->playOneShot(AudioManager::Instance->token, 1);
    arcadeusedRoutine = startRoutine(arcadeFinish());
}

void Civil::leaveArcade(bool broken) {
    if (anim) anim->setTrigger("reset");
    wanderToFreshPoint();
    if (myArcade) myArcade->useable = true;
    civilEnum = CivilEnum::Idle;
    myArcade = nullptr;
    if (CustomerManager::Instance) CustomerManager::Instance->CheckCustomers();
    arcadepayed = false;
    // Stopped so that the 20-second end of this play cannot fire during a later one.
    if (arcadeusedRoutine) stopRoutine(arcadeusedRoutine);
    arcadeusedRoutine = 0;
    if (broken) {
        if (CommentManager::Instance) CommentManager::Instance->TableBrokenComment();
        happynies -= 25;
    }
}

Routine Civil::arcadeFinish() {
    co_await waitSeconds(20);
    // Cleared first, so that a later leaveArcade or freeSeat does not try to stop a routine that
    // has already run out.
    arcadeusedRoutine = 0;
    if (civilEnum != CivilEnum::CustomerArcade) co_return;
    if (anim) anim->setTrigger("reset");
    wanderToFreshPoint();
    if (myArcade) myArcade->useable = true;
    civilEnum = CivilEnum::Idle;
    myArcade = nullptr;
    if (CustomerManager::Instance) CustomerManager::Instance->CheckCustomers();
    if (CommentManager::Instance) CommentManager::Instance->ArcadeMachineComment();
    arcadepayed = false;
}

// ---------------------------------------------------------------------------------------------
// Mood, incidents and the new day.

void Civil::NoPayEscapeSTARTED() { noPayEscapeTimer = 0; }

void Civil::onCollisionEnter(const Collision& collision) {
    if (collision.otherTag != "bathit" || !collision.other) return;
    const Vec3 bat = collision.other->transform().position();
    knockDown(collision.contacts.empty() ? position() : collision.contacts.front().point, bat);
}

void Civil::onTriggerEnter(Collider& other) {
    // The bat in the player's hands is a trigger: it strikes where the figure's middle is.
    if (!other.gameObject().compareTag("bathit")) return;
    Vec3 middle = position();
    // The collider's centre is given in the figure's own axes, so it is turned with the figure
    // before being added to its place.
    if (ownCollider) middle = transform().position() + transform().rotation() * ownCollider->center();
    knockDown(middle, other.transform().position());
}

void Civil::freeSeat() {
    // Chosen by civilEnum, so it has to run before knockDown sets Down; an idle visitor holds
    // nothing. The agent and the animator are left to knockDown.
    switch (civilEnum) {
    case CivilEnum::Customer:
        releaseTable();
        payeable = false;
        break;
    case CivilEnum::CustomerConsole:
        if ((joystickBlack && joystickBlack->activeSelf()) || (joystickWhite && joystickWhite->activeSelf()))
            hideJoysticks();
        releaseConsole();
        payeable = false;
        break;
    case CivilEnum::CustomerArcade:
        if (myArcade) myArcade->useable = true;
        myArcade = nullptr;
        if (arcadeusedRoutine) stopRoutine(arcadeusedRoutine);
        arcadeusedRoutine = 0;
        break;
    default: break;
    }
}

void Civil::knockDown(Vec3 contact, Vec3 batPosition) {
    // One swing can report several contacts. Until CivilGoNormal clears dead, further hits change
    // nothing, so a fall brings at most one bill.
    if (dead) return;
    dead = true;
    const Vec3 d = contact - batPosition;
    if (anim) anim->setEnabled(false);
    const float dt = static_cast<float>(engine().time().deltaTime);
    for (const Ref<Collider>& c : colliders)
        if (c) c->setEnabled(true);
    for (const Ref<Rigidbody>& b : rigidbodys) {
        if (!b) continue;
        // Must come before addForce, as a kinematic body does not respond to forces.
        b->setKinematic(false);
        b->setUseGravity(true);
        // The factors make 10000 * dt: in a frame of 0.02 seconds the force is 200 times d, so a
        // distance of 0.5 pushes each part with 100, away from the bat.
        b->addForce(d * 500.0f * dt * 20.0f);
    }
    if (ownCollider) ownCollider->setEnabled(false);
    if (ownBody) ownBody->setKinematic(true);
    playSound(&AudioManager::hitBodyBat, 0.4f);
    Random& r = engine().random();
    // A guilty visitor brings no bill and no loss of mood. Only one caught during his run-off
    // pays: his sum is banked and handed to MoneyTaker.
    if (guilty) {
        freeSeat();
        if (noPayEscape) {
            sitTimer = 0;
            payeable = false;
            bankOwed();
            if (MoneyTaker::Instance) MoneyTaker::Instance->GenerateMoneyTaker(payedPrice);
            if (mySource && AudioManager::Instance) mySource->playOneShot(AudioManager::Instance->cashRegister, 0.5f);
            noPayEscape = false;
        }
    } else {
        if (BillGenerator::Instance) BillGenerator::Instance->Generate(r.rangeInclusive(500, 999), "Unfair attack");
        happynies -= static_cast<float>(r.rangeInclusive(50, 69));
        // Only a visitor at a seat or on his way to one writes a review. The state is read here
        // before Down replaces it.
        if (civilEnum == CivilEnum::Customer || civilEnum == CivilEnum::CustomerConsole ||
            civilEnum == CivilEnum::CustomerArcade) {
            const int which = r.rangeInclusive(0, 2);
            review(kHit[which], r.range(1.0f, 1.1f));
        }
        freeSeat();
    }
    // No step in update handles Down, so he starts nothing new until CivilGoNormal.
    civilEnum = CivilEnum::Down;
    speed = stopSpeed;
    if (myAgent) myAgent->setEnabled(false);
    invoke("CivilGoNormal", 7);
    if (myMessage) myMessage->LineOn();
}

void Civil::CivilGoNormal() {
    if (anim) {
        anim->setEnabled(true);
        anim->setTrigger("reset");
    }
    for (const Ref<Collider>& c : colliders)
        if (c) c->setEnabled(false);
    for (const Ref<Rigidbody>& b : rigidbodys) {
        if (!b) continue;
        b->setKinematic(true);
        b->setUseGravity(false);
    }
    if (ownCollider) ownCollider->setEnabled(true);
    // The own body stays kinematic: the agent drives the figure again.
    if (myHips) {
        // The fall can carry the hips away from the figure's root, so they are put back to
        // hipsVector with no rotation.
        myHips->transform().setLocalPosition(hipsVector);
        myHips->transform().setLocalRotation(Quat{});
    }
    sitTimer = 0;
    payeable = false;
    noPayEscape = false;
    civilEnum = CivilEnum::Idle;
    Vec3 at = position();
    engine().service<VisitorHooks>().recovery.call("recovery point", at);
    if (myAgent) {
        myAgent->setEnabled(true);
        myAgent->warp(at);
    } else {
        transform().setPosition(at);
    }
    happynies = randomHappiness();
    dead = false;
    guilty = false;
    if (CustomerManager::Instance) CustomerManager::Instance->CheckCustomers();
    arcadepayed = false;
    // Comes after the warp, because it compares the new place with his wander point. The fall left
    // him at stopSpeed, at which idleStep would do nothing if he already stood there.
    restartWandering();
}

void Civil::NewSleepRandPosition() {
    Random& r = engine().random();
    if (!civilPos.empty()) {
        const Vec3 at = civilPos[static_cast<std::size_t>(r.range(0, static_cast<int>(civilPos.size())))];
        if (myAgent) myAgent->warp(at);
        else transform().setPosition(at);
    }
    happynies = randomHappiness();
    wanderToFreshPoint();
    civilEnum = CivilEnum::Idle;
    // Needs the randCount just drawn by wanderToFreshPoint: near that point he starts at
    // walkSpeed, so idleStep stops him and draws another; far from it he starts at stopSpeed, so
    // idleStep sends him off.
    restartWandering();
}

} // namespace bl
