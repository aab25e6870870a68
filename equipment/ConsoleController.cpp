/*
 * Runs one console corner: its naming, the recognition of its parts and its readiness for
 * customers. Parts come by touching the corner or through its volume, and each is kept as a
 * reference together with its name. Every frame update refreshes the food sign and the panel,
 * measures the player's distance and recomputes readiness, while the physics step handles delayed
 * departures and items just let go. A computerStars of 0 also means that the rating and the entry
 * in GameConsoleNameSetter's ready list are still to be made.
 */
#include "equipment/ConsoleController.h"

#include <algorithm>
#include <limits>

#include "core/Layers.h"
#include "core/SaveManager.h"
#include "desktop/VideoManager.h"
#include "equipment/Computers.h"
#include "equipment/GameConsoleNameSetter.h"
#include "equipment/HelperCanvas.h"
#include "equipment/SeatHooks.h"
#include "equipment/TableNeededItemsManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "player/ItemName.h"

namespace bl {

BL_DEFINE_TYPE(ConsoleController)

void ConsoleController::describe(TypeBuilder<ConsoleController>& t) {
    t.field("objhelper", &ConsoleController::objhelper);
    t.field("itemName", &ConsoleController::itemName);
    t.field("helperCanvas", &ConsoleController::helperCanvas);
    t.field("player", &ConsoleController::player);
    t.field("myComputer", &ConsoleController::myComputer);
    t.field("television", &ConsoleController::television);
    t.field("gameConsole", &ConsoleController::gameConsole);
    t.field("remoteController", &ConsoleController::remoteController);
    t.field("chair", &ConsoleController::chair);
    t.field("table", &ConsoleController::table);
    t.field("televisionName", &ConsoleController::televisionName);
    t.field("gameConsoleName", &ConsoleController::gameConsoleName);
    t.field("remoteControllerName", &ConsoleController::remoteControllerName);
    t.field("chairName", &ConsoleController::chairName);
    t.field("tableName", &ConsoleController::tableName);
    t.field("computerStars", &ConsoleController::computerStars);
    t.field("dist", &ConsoleController::dist);
    t.field("readyForUse", &ConsoleController::readyForUse);
    t.field("computerName", &ConsoleController::computerName);
    t.field("tableSpawn", &ConsoleController::tableSpawn);
    t.field("reserved", &ConsoleController::reserved);
    t.field("deliveredPrice", &ConsoleController::deliveredPrice);
    t.field("saveManager", &ConsoleController::saveManager);
    t.field("neededItems", &ConsoleController::neededItems);
    t.field("neededImg", &ConsoleController::neededImg);
    t.field("neededObj", &ConsoleController::neededObj);
    t.field("myCivil", &ConsoleController::myCivil);
    // Listed so that an item removed from the scene leaves the list even if its exit went unheard.
    t.field("_touching", &ConsoleController::touching_);
    t.operation("RemoteControllerLayerCantSee", &ConsoleController::RemoteControllerLayerCantSee);
    t.operation("RemoteControllerLayerNormal", &ConsoleController::RemoteControllerLayerNormal);
}

namespace {

using CC = ConsoleController;

// Ties an item group to the two members that hold its part, so that one loop can fill, check or
// clear them. The reference and the name must be set and cleared together.
struct Slot {
    const char* group;
    Ref<ItemName> CC::*part;
    std::string CC::*name;
};
// The parts recognised by touching the corner, by group. The chair comes through the volume only.
constexpr Slot kTouchSlots[] = {
    {"tv", &CC::television, &CC::televisionName},
    {"gameconsole", &CC::gameConsole, &CC::gameConsoleName},
    {"dualshock", &CC::remoteController, &CC::remoteControllerName},
};
// The parts whose objects are checked for having left the world, in the order they are forgotten.
constexpr Slot kWorldSlots[] = {
    {"tv", &CC::television, &CC::televisionName},
    {"gameconsole", &CC::gameConsole, &CC::gameConsoleName},
    {"dualshock", &CC::remoteController, &CC::remoteControllerName},
    {"chair", &CC::chair, &CC::chairName},
    {"tvtable", &CC::table, &CC::tableName},
};

void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

void mark(GameObject* tick, GameObject* cross, bool ok) {
    show(tick, ok);
    show(cross, !ok);
}

// False for a missing part and also for one whose parent is inactive.
bool inWorld(const ItemName* part) { return part && part->gameObject().activeInHierarchy(); }

float starsOf(const ItemName* part) { return part ? part->starPoint : 0.0f; }

// Changes the children only; the item's own object is not given the layer.
void setChildLayers(const ItemName* item, int layer) {
    if (!item) return;
    for (Transform* child : item->transform().children()) child->gameObject().setLayer(layer);
}

} // namespace

// Falls back on the shared instance because collisions may arrive before start has filled in
// saveManager. With neither present nothing counts as loading.
bool ConsoleController::loading() const {
    const SaveManager* s = saveManager ? saveManager.get() : SaveManager::Instance;
    return s && s->loadPermit;
}

// The corner is itself an item that can be picked up and moved; while that goes on, its panel and
// food sign stay hidden. Without an item of its own it is never in use.
bool ConsoleController::cornerInUse() const {
    const ItemName* own = itemName ? itemName.get() : table.get();
    return own && (own->moveable || own->taked);
}

// --- Appearing, creation and disappearing -------------------------------------------------------------

void ConsoleController::takeOwnIdentity() {
    // The table slot holds the corner's own item, not a part placed on it, which is why no touch
    // or volume rule fills it.
    table = itemName ? itemName.get() : getComponent<ItemName>();
    tableName = table ? table->itemName : std::string{};
    if (helperCanvas && helperCanvas->nameTxt) helperCanvas->nameTxt->text = computerName;
}

// Needs GameConsoleNameSetter::Instance, which both callers check. The present name is passed in
// and replaced by the answer; onDisable does not clear it, so a corner that comes back asks with
// its former name.
void ConsoleController::appear() {
    // From here on onEnable and start leave the naming alone, until onDisable resets the flag.
    tableSpawn = true;
    computerName = GameConsoleNameSetter::Instance->GiveTableName(computerName, this);
    takeOwnIdentity();
}

void ConsoleController::onEnable() {
    // A corner loaded with the scene may wake before the naming manager; it is named at start then.
    if (!tableSpawn && GameConsoleNameSetter::Instance) appear();
}

void ConsoleController::start() {
    // Second chance for a corner that was enabled before the naming manager existed; otherwise
    // tableSpawn is already set.
    if (!tableSpawn && GameConsoleNameSetter::Instance) appear();
    if (!saveManager) saveManager = SaveManager::Instance;
    // Takes the first active object with the tag; inactive ones are passed over.
    if (!player)
        for (GameObject* o : scene().findWithTag("Player"))
            if (o->activeInHierarchy()) {
                player = o;
                break;
            }
    takeOwnIdentity();
}

void ConsoleController::onDisable() {
    // Must come before the loop below, which forgets the television that leads to the running
    // game.
    if (television && television->videoClip)
        if (auto* video = television->videoClip->getComponent<VideoManager>()) video->CloseGame();
    readyForUse = false;
    tableSpawn = false;
    // Clears the table as well; appear sets it again through takeOwnIdentity when the corner is
    // next enabled.
    for (const Slot& s : kWorldSlots) {
        this->*s.part = nullptr;
        (this->*s.name).clear();
    }
    computerStars = 0; // a corner that comes back is rated afresh
    if (myComputer) engine().templates().despawn(myComputer->gameObject());
    myComputer = nullptr;
    // The manager may already be gone when a whole scene is torn down.
    if (GameConsoleNameSetter::Instance) GameConsoleNameSetter::Instance->DeleteAllTable(this);
}

// --- Parts arriving and leaving ---------------------------------------------------------------------

void ConsoleController::recognisePart(ItemName& item) {
    for (const Slot& s : kTouchSlots) {
        // The first part of a group keeps the slot: a second tv is ignored while one is held, and
        // can be taken up by fixedUpdate once the slot is free.
        if (item.itemGroup != s.group || this->*s.part) continue;
        this->*s.part = &item;
        this->*s.name = item.itemName;
    }
}

void ConsoleController::receiveFood(ItemName& food) {
    if (food.itemGroup != "food" || neededItems.empty() || food.itemID != neededItems) return;
    // Still in the player's hands (placement shows it against the seat): served once it is let go.
    if (food.moveable || food.taked) return;
    GameObject& o = food.gameObject();
    // Held still and without a collider, the food stays where it was put and touches nothing more
    // during the delay before it is despawned.
    if (auto* body = o.getComponent<Rigidbody>()) body->setKinematic(true);
    if (auto* box = o.getComponent<BoxCollider>()) box->setEnabled(false);
    engine().templates().despawn(o, foodDespawnDelay);
    // Both notifications come before neededItems is cleared, as the customer is told which item
    // was delivered.
    if (myCivil) myCivil->OrderDelivered(neededItems, deliveredPrice);
    engine().service<SeatHooks>().orderDelivered.run(myComputer ? myComputer->computerName : computerName,
                                                     deliveredPrice);
    // Ends the order. fixedUpdate may offer the same food again in later steps, and the empty
    // string makes receiveFood refuse it, so it is paid once.
    neededItems.clear();
}

// Unlike recognisePart this asks neither for moveable2 nor for loading, and it fills only the
// chair and the tv.
void ConsoleController::takeFromVolume(ItemName& item) {
    if (item.itemGroup == "chair") {
        if (chair) return;
        chair = &item;
        chairName = item.itemName;
    } else if (item.itemGroup == "tv" && !television) {
        television = &item;
        televisionName = item.itemName;
    }
}

// Compares by recorded name, so an item of another name, such as a second chair that was never
// taken up, changes nothing.
void ConsoleController::leftVolume(const ItemName& item) {
    if (item.itemGroup == "chair" && !chairName.empty() && item.itemName == chairName) {
        chair = nullptr;
        chairName.clear();
    } else if (item.itemGroup == "tv" && !televisionName.empty() && item.itemName == televisionName) {
        television = nullptr;
        televisionName.clear();
        // Forces a new rating even if another tv takes the slot before the next frame. A missing
        // chair is left to updateReadiness, which finds the corner incomplete.
        computerStars = 0;
        if (myComputer) myComputer->stars = 0;
    }
}

void ConsoleController::onCollisionEnter(const Collision& collision) {
    if (collision.otherTag != "obj" || !collision.other) return;
    ItemName* item = collision.other->getComponent<ItemName>();
    if (!item) return;
    dropExpired(touching_);
    if (std::find(touching_.begin(), touching_.end(), item) == touching_.end()) touching_.push_back(item);
    // Contact is back, so a pending departure is cancelled: a part that only bounced keeps its
    // slot and the rating stands.
    std::erase_if(leaving_, [item](const Leaving& l) { return l.item == item; });
    // Only what the player has just set down counts, or what settles while a saved game loads.
    if (item->moveable2) {
        recognisePart(*item);
        receiveFood(*item);
    } else if (loading()) {
        recognisePart(*item);
    }
}

void ConsoleController::onCollisionExit(const Collision& collision) {
    if (collision.otherTag != "obj" || !collision.other) return;
    ItemName* item = collision.other->getComponent<ItemName>();
    if (!item) return;
    std::erase(touching_, item);
    // An item that has vanished cannot touch again, so it skips the grace period.
    if (!item->gameObject().activeInHierarchy() || item->destroyed()) return partLeft(item->itemGroup, item->itemName);
    // Keeps one entry per item, timed from its latest exit.
    std::erase_if(leaving_, [item](const Leaving& l) { return l.item == item; });
    // Group and name are copied because the item may no longer exist when the entry falls due.
    leaving_.push_back({item, item->itemGroup, item->itemName, engine().time().time});
}

void ConsoleController::fixedUpdate() {
    const double now = engine().time().time;
    // Looped over as a copy, since entries are erased from leaving_ on the way.
    const std::vector<Leaving> leaving = leaving_;
    for (const Leaving& l : leaving) {
        // An exit at time 10 is acted on in the first physics step at or after 10 + leaveGrace.
        if (now - l.since < leaveGrace) continue;
        std::erase_if(leaving_, [&](const Leaving& x) { return x.item == l.item; });
        partLeft(l.group, l.name);
    }
    const std::vector<Ref<ItemName>> touching = touching_; // a delivered food leaves the list
    for (ItemName* item : touching) {
        // An item may touch the corner while still carried, and letting it go brings no new
        // collision enter. Looking at the flag in each step catches that moment.
        if (!item || !item->moveable2) continue;
        recognisePart(*item);
        receiveFood(*item);
    }
}

void ConsoleController::partLeft(const std::string& group, const std::string& itemName) {
    bool forgot = false;
    for (const Slot& s : kTouchSlots) {
        std::string& name = this->*s.name;
        // Only the part that was recognised counts: an ignored second tv with another name leaves
        // the slot alone, and food matches no slot at all.
        if (group != s.group || name.empty() || itemName != name) continue;
        this->*s.part = nullptr;
        name.clear();
        forgot = true;
    }
    // Only a part that leaves sends the rating back to be computed: the served food going away must
    // not mark the customer's seat free again.
    if (forgot) {
        computerStars = 0;
        if (myComputer) myComputer->stars = 0;
    }
}

// --- The controller's layers --------------------------------------------------------------------------

void ConsoleController::RemoteControllerLayerCantSee() { setChildLayers(remoteController, Layers::ComputerCantSee); }

// Puts the children on the default layer, whatever layer they had before
// RemoteControllerLayerCantSee.
void ConsoleController::RemoteControllerLayerNormal() {
    if (remoteController) setChildLayers(remoteController, Layers::Default);
}

// --- The frame ----------------------------------------------------------------------------------------

void ConsoleController::showNeededFood() {
    if (neededItems.empty()) {
        show(neededObj, false);
        return;
    }
    // Uses the distance measured in the previous frame, because update calls this before it
    // measures anew.
    show(neededObj, dist < panelDistance && !cornerInUse());
    if (!neededImg || !TableNeededItemsManager::Instance) return;
    // An item without a picture leaves the earlier sprite in place.
    if (const std::string* picture = TableNeededItemsManager::Instance->pictureOf(neededItems))
        neededImg->sprite = *picture;
}

void ConsoleController::showPanelContents() {
    // The canvas marks are named for a computer's parts; here case stands for the television,
    // screen for the console and mouse for the controller.
    if (HelperCanvas* h = helperCanvas) {
        mark(h->approvedCase, h->deniedCase, !televisionName.empty() && inWorld(television));
        mark(h->approvedScreen, h->deniedScreen, !gameConsoleName.empty() && inWorld(gameConsole));
        mark(h->approvedMouse, h->deniedMouse, !remoteControllerName.empty() && inWorld(remoteController));
        const bool seated = !chairName.empty() && inWorld(chair);
        mark(h->approvedChair, h->deniedChair, seated);
        // Cleared at once, which frees the slot for the next chair that enters the volume.
        if (!seated) {
            chair = nullptr;
            chairName.clear();
        }
    }
    forgetInactiveParts();
}

void ConsoleController::forgetInactiveParts() {
    // Sold or stolen parts leave the world without leaving the corner.
    for (const Slot& s : kWorldSlots) {
        std::string& name = this->*s.name;
        // An empty name means nothing was recorded. A destroyed part fails inWorld too, so its
        // leftover name is cleared along with it.
        if (name.empty() || inWorld(this->*s.part)) continue;
        this->*s.part = nullptr;
        name.clear();
    }
}

void ConsoleController::updateReadiness() {
    // The table is not asked for here although it counts in the rating, being the corner's own
    // item.
    const bool complete = inWorld(television) && inWorld(gameConsole) && inWorld(remoteController) && inWorld(chair);
    GameObject* work = helperCanvas ? helperCanvas->workObj : nullptr;
    GameObject* error = helperCanvas ? helperCanvas->errorObj : nullptr;
    GameConsoleNameSetter* names = GameConsoleNameSetter::Instance;
    if (complete) {
        show(work, true);
        show(error, false);
        readyForUse = true;
        // Runs once each time the corner becomes complete or loses its rating. Done every frame,
        // SetEmpty would show an occupied seat as free.
        if (computerStars == 0) {
            // Stars of 4, 3, 5 and 4 with a table of 4 make 20 / 5 = 4. The divisor is fixed, so
            // without a table the same parts give 16 / 5 = 3.2.
            computerStars = (starsOf(television) + starsOf(gameConsole) + starsOf(remoteController) + starsOf(chair) +
                             starsOf(table)) /
                            5;
            if (myComputer) {
                myComputer->stars = computerStars;
                myComputer->SetEmpty();
            }
            if (names) names->AddReadyTable(this);
        }
    } else {
        show(work, false);
        show(error, true);
        // Back to 0, so that completing the corner again rates and lists it afresh; the row shows
        // its not-set-up mark on seeing 0.
        computerStars = 0;
        if (myComputer) myComputer->stars = 0;
        readyForUse = false;
        // Reached every frame while a part is missing, so it is also called for a corner that is
        // not listed.
        if (names) names->DeleteReadyTable(this);
    }
}

void ConsoleController::update() {
    showNeededFood();
    // Vanished parts are forgotten only while the panel is showing; updateReadiness tests the
    // parts itself and does not rely on it.
    if (objhelper && objhelper->activeSelf()) showPanelContents();

    // Without a player the distance is the largest float, which keeps the panel and the food sign
    // hidden.
    dist = player ? Vec3::distance(transform().position(), player->transform().position())
                  : std::numeric_limits<float>::max();
    show(objhelper, dist < panelDistance && !cornerInUse());

    // Comes last so that a part forgotten above already counts as missing in this frame.
    updateReadiness();
}

} // namespace bl
