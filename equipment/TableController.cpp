/*
 * Keeps a computer table's state from the items that touch it. Collisions and the physics step
 * fill or empty the part slots, and each frame turns the slots into panel marks, readiness and a
 * star rating, passed on to myComputer and TableNameSetter. A rating of 0 means "not rated yet":
 * losing a part resets it, and the next complete frame computes it and announces the table as
 * free. Food takes the same touch path, but ends in a delivery to the customer instead of a slot.
 */
#include "equipment/TableController.h"

#include <algorithm>
#include <limits>

#include "core/SaveManager.h"
#include "desktop/VideoManager.h"
#include "equipment/Computers.h"
#include "equipment/HelperCanvas.h"
#include "equipment/SeatHooks.h"
#include "equipment/TableNameSetter.h"
#include "equipment/TableNeededItemsManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"
#include "player/ItemName.h"

namespace bl {

BL_DEFINE_TYPE(TableController)

void TableController::describe(TypeBuilder<TableController>& t) {
    t.field("objhelperCanvas", &TableController::objhelperCanvas);
    t.field("itemName", &TableController::itemName);
    t.field("helperCanvas", &TableController::helperCanvas);
    t.field("player", &TableController::player);
    t.field("myComputer", &TableController::myComputer);
    t.field("computerCase", &TableController::computerCase);
    t.field("screen", &TableController::screen);
    t.field("mouse", &TableController::mouse);
    t.field("keyboard", &TableController::keyboard);
    t.field("chair", &TableController::chair);
    t.field("notebook", &TableController::notebook);
    t.field("table", &TableController::table);
    t.field("fan", &TableController::fan);
    t.field("headset", &TableController::headset);
    t.field("computerCaseName", &TableController::computerCaseName);
    t.field("screenName", &TableController::screenName);
    t.field("mouseName", &TableController::mouseName);
    t.field("keyboardName", &TableController::keyboardName);
    t.field("chairName", &TableController::chairName);
    t.field("notebookName", &TableController::notebookName);
    t.field("tableName", &TableController::tableName);
    t.field("fanName", &TableController::fanName);
    t.field("headsetName", &TableController::headsetName);
    t.field("computerStars", &TableController::computerStars);
    t.field("dist", &TableController::dist);
    t.field("readyForUse", &TableController::readyForUse);
    t.field("computerName", &TableController::computerName);
    t.field("tableSpawn", &TableController::tableSpawn);
    t.field("reserved", &TableController::reserved);
    t.field("deliveredPrice", &TableController::deliveredPrice);
    t.field("neededItems", &TableController::neededItems);
    t.field("neededImg", &TableController::neededImg);
    t.field("neededObj", &TableController::neededObj);
    t.field("myCivil", &TableController::myCivil);
    t.field("laptopSetup", &TableController::laptopSetup);
    t.field("saveManager", &TableController::saveManager);
    // Listed so that an item removed from the scene leaves the list even if its exit went unheard.
    t.field("_touching", &TableController::touching_);
}

namespace {

using TC = TableController;

// The parts recognised by touching the table, by group, in the order they are tried. The chair is
// recognised by its own volume instead.
struct Slot {
    // Ties an item group to the reference and the name kept for it, so one loop can serve all the
    // parts. The two are set and cleared together; the name stays usable for comparison when the
    // item itself is gone.
    const char* group;
    Ref<ItemName> TC::*part;
    std::string TC::*name;
};
constexpr Slot kTouchSlots[] = {
    {"case", &TC::computerCase, &TC::computerCaseName}, {"screen", &TC::screen, &TC::screenName},
    {"mouse", &TC::mouse, &TC::mouseName},              {"keyboard", &TC::keyboard, &TC::keyboardName},
    {"fan", &TC::fan, &TC::fanName},                    {"headset", &TC::headset, &TC::headsetName},
    {"notebook", &TC::notebook, &TC::notebookName},
};

// The parts whose objects are checked for having left the world, in the order they are forgotten.
constexpr Slot kWorldSlots[] = {
    {"table", &TC::table, &TC::tableName},          {"notebook", &TC::notebook, &TC::notebookName},
    {"chair", &TC::chair, &TC::chairName},          {"keyboard", &TC::keyboard, &TC::keyboardName},
    {"mouse", &TC::mouse, &TC::mouseName},          {"screen", &TC::screen, &TC::screenName},
    {"case", &TC::computerCase, &TC::computerCaseName},
};

// Calls setActive only on a real change, as the callers run every frame, and accepts null for a
// panel part that is not assigned.
void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

void mark(GameObject* tick, GameObject* cross, bool ok) {
    show(tick, ok);
    show(cross, !ok);
}

// Tests the whole hierarchy: a part whose parent is switched off counts as gone too.
bool inWorld(const ItemName* part) { return part && part->gameObject().activeInHierarchy(); }

float starsOf(const ItemName* part) { return part ? part->starPoint : 0.0f; }

} // namespace

// Collisions may come before start has filled saveManager, so the shared instance stands in until
// then.
bool TableController::loading() const {
    const SaveManager* s = saveManager ? saveManager.get() : SaveManager::Instance;
    return s && s->loadPermit;
}

// Hides the panel and the food picture while the table itself is being carried or moved.
bool TableController::tableInUse() const {
    const ItemName* own = itemName ? itemName.get() : table.get();
    return own && (own->moveable || own->taked);
}

// --- Appearing, creation and disappearing -------------------------------------------------------------

void TableController::takeOwnIdentity() {
    table = itemName ? itemName.get() : getComponent<ItemName>();
    tableName = table ? table->itemName : std::string{};
    // The label copies computerName, so this has to run after the name has been given.
    if (helperCanvas && helperCanvas->nameTxt) helperCanvas->nameTxt->text = computerName;
}

void TableController::appear() {
    // Marks the table as named, so that onEnable and start together name it once. Both callers
    // check that TableNameSetter exists, because it is used here without a test.
    tableSpawn = true;
    computerName = TableNameSetter::Instance->GiveTableName(computerName, this);
    takeOwnIdentity();
}

void TableController::onEnable() {
    // A table loaded with the scene may wake before the naming manager; it is named at start then.
    if (!tableSpawn && TableNameSetter::Instance) appear();
}

void TableController::start() {
    if (!tableSpawn && TableNameSetter::Instance) appear();
    if (!saveManager) saveManager = SaveManager::Instance;
    if (!player)
        for (GameObject* o : scene().findWithTag("Player"))
            if (o->activeInHierarchy()) {
                player = o;
                break;
            }
    // Repeated even when appear has just run, so that the slot and label are also filled for a
    // table that was named earlier.
    takeOwnIdentity();
}

void TableController::onDisable() {
    // Games are closed first, while screen and notebook still point to their items; the loop below
    // empties both slots.
    for (const ItemName* part : {screen, notebook})
        if (part && part->videoClip)
            if (auto* video = part->videoClip->getComponent<VideoManager>()) video->CloseGame();
    readyForUse = false;
    tableSpawn = false;
    for (const Slot& s : kTouchSlots) {
        this->*s.part = nullptr;
        (this->*s.name).clear();
    }
    // Chair and table are not among the touch slots, so they are cleared by hand.
    chair = nullptr;
    chairName.clear();
    table = nullptr;
    tableName.clear();
    laptopSetup = false;
    computerStars = 0; // a table that comes back is rated afresh
    // The table owns its row object on the cafe computer: it is despawned before the reference is
    // dropped, and a table that is enabled again is named anew through tableSpawn.
    if (myComputer) engine().templates().despawn(myComputer->gameObject());
    myComputer = nullptr;
    if (TableNameSetter::Instance) TableNameSetter::Instance->DeleteAllTable(this);
}

// --- Parts arriving and leaving ---------------------------------------------------------------------

void TableController::recognisePart(ItemName& item) {
    for (const Slot& s : kTouchSlots) {
        // A filled slot is never replaced. With one screen recognised, a second one touching the
        // table is ignored, but it stays in touching_ and can take the slot in a later physics
        // step once the first has left.
        if (item.itemGroup != s.group || this->*s.part) continue;
        this->*s.part = &item;
        this->*s.name = item.itemName;
        if (s.part == &TC::notebook) laptopSetup = true;
    }
}

void TableController::receiveFood(ItemName& food) {
    // An empty order is refused before the comparison, so food without an ID cannot match a table
    // that waits for nothing.
    if (food.itemGroup != "food" || neededItems.empty() || food.itemID != neededItems) return;
    // Still in the player's hands (placement shows it against the seat): served once it is let go.
    if (food.moveable || food.taked) return;
    GameObject& o = food.gameObject();
    // With its box switched off the food no longer rests on the table, so its body is made
    // kinematic to hold it in place until it despawns.
    if (auto* body = o.getComponent<Rigidbody>()) body->setKinematic(true);
    if (auto* box = o.getComponent<BoxCollider>()) box->setEnabled(false);
    engine().templates().despawn(o, foodDespawnDelay);
    // The customer and the hooks are told before neededItems is cleared, as the order's name is
    // still needed. Clearing it then ends the order, so the same food, touching for a while
    // longer, is not served twice.
    if (myCivil) myCivil->OrderDelivered(neededItems, deliveredPrice);
    engine().service<SeatHooks>().orderDelivered.run(myComputer ? myComputer->computerName : computerName, deliveredPrice);
    neededItems.clear();
}

void TableController::onCollisionEnter(const Collision& collision) {
    if (collision.otherTag != "obj" || !collision.other) return;
    ItemName* item = collision.other->getComponent<ItemName>();
    if (!item) return;
    dropExpired(touching_);
    if (std::find(touching_.begin(), touching_.end(), item) == touching_.end()) touching_.push_back(item);
    // Contact is back within the grace time, so the pending departure is cancelled and the part
    // keeps its slot.
    std::erase_if(leaving_, [item](const Leaving& l) { return l.item == item; });
    // Only what the player has just set down counts, or what settles while a saved game loads: an
    // item that bumps into the table or is thrown onto it is not taken.
    if (item->moveable2) {
        recognisePart(*item);
        receiveFood(*item);
    } else if (loading()) {
        // While loading, parts are taken without having been set down, but food is not served.
        recognisePart(*item);
    }
}

void TableController::onCollisionExit(const Collision& collision) {
    if (collision.otherTag != "obj" || !collision.other) return;
    ItemName* item = collision.other->getComponent<ItemName>();
    if (!item) return;
    std::erase(touching_, item);
    // Gone from the world (sold, stolen, despawned): forgotten at once.
    if (!item->gameObject().activeInHierarchy() || item->destroyed()) return partLeft(item->itemGroup, item->itemName);
    // An older entry for the same item is replaced, so the grace time counts from the latest break
    // in contact.
    std::erase_if(leaving_, [item](const Leaving& l) { return l.item == item; });
    // The group and name are kept, not read later: the item may be gone by then.
    leaving_.push_back({item, item->itemGroup, item->itemName, engine().time().time});
}

void TableController::fixedUpdate() {
    const double now = engine().time().time;
    // Works on a copy because the loop erases from leaving_ itself.
    const std::vector<Leaving> leaving = leaving_;
    for (const Leaving& l : leaving) {
        // Too recent: the entry stays for a later step, and a new touch may still remove it.
        if (now - l.since < leaveGrace) continue;
        std::erase_if(leaving_, [&](const Leaving& x) { return x.item == l.item; });
        partLeft(l.group, l.name);
    }
    const std::vector<Ref<ItemName>> touching = touching_; // a delivered food leaves the list
    for (ItemName* item : touching) {
        // Tried again each step, because an item that was carried onto the table sets moveable2
        // only later, without a new collision. The null test covers items that vanished while
        // listed.
        if (!item || !item->moveable2) continue;
        recognisePart(*item);
        receiveFood(*item);
    }
}

// Compares group and name instead of the object, so it works for an item that no longer exists. An
// item that touched but never got a slot changes nothing unless its name equals the recognised
// one.
void TableController::partLeft(const std::string& group, const std::string& itemName) {
    bool forgot = false;
    for (const Slot& s : kTouchSlots) {
        std::string& name = this->*s.name;
        if (group != s.group || name.empty() || itemName != name) continue;
        this->*s.part = nullptr;
        name.clear();
        if (s.part == &TC::notebook) laptopSetup = false;
        forgot = true;
    }
    // Only a part that leaves sends the rating back to be computed: the food a customer was served
    // going away must not mark the customer's seat free again.
    if (forgot) {
        computerStars = 0;
        if (myComputer) myComputer->stars = 0;
    }
}

// --- The frame ----------------------------------------------------------------------------------------

void TableController::showNeededFood() {
    if (neededItems.empty()) {
        show(neededObj, false);
        return;
    }
    // Uses the distance measured in the previous frame, since update measures it after this call.
    show(neededObj, dist < panelDistance && !tableInUse());
    if (!neededImg || !TableNeededItemsManager::Instance) return;
    // An order without a picture leaves the sprite as it was.
    if (const std::string* picture = TableNeededItemsManager::Instance->pictureOf(neededItems))
        neededImg->sprite = *picture;
}

void TableController::showPanelContents() {
    if (HelperCanvas* h = helperCanvas) {
        if (notebookName.empty()) {
            mark(h->approvedCase, h->deniedCase, !computerCaseName.empty() && inWorld(computerCase));
            mark(h->approvedScreen, h->deniedScreen, !screenName.empty() && inWorld(screen));
            mark(h->approvedMouse, h->deniedMouse, !mouseName.empty() && inWorld(mouse));
            mark(h->approvedKeyboard, h->deniedKeyboard, !keyboardName.empty() && inWorld(keyboard));
        } else {
            // A notebook replaces case, screen, mouse and keyboard at once, so its presence alone
            // decides all four rows. The chair keeps a row of its own in both cases.
            const bool on = inWorld(notebook);
            mark(h->approvedCase, h->deniedCase, on);
            mark(h->approvedScreen, h->deniedScreen, on);
            mark(h->approvedMouse, h->deniedMouse, on);
            mark(h->approvedKeyboard, h->deniedKeyboard, on);
        }
        mark(h->approvedChair, h->deniedChair, !chairName.empty() && inWorld(chair));
    }
    // Reached only while the panel is active. Readiness does not depend on it, as updateReadiness
    // checks each part's presence itself.
    forgetInactiveParts();
}

void TableController::forgetInactiveParts() {
    // Sold or stolen parts leave the world without leaving the table.
    for (const Slot& s : kWorldSlots) {
        std::string& name = this->*s.name;
        // A slot with an empty name holds nothing to forget. Otherwise a missing or inactive
        // object empties it, which lets another item of that group be recognised.
        if (name.empty() || inWorld(this->*s.part)) continue;
        this->*s.part = nullptr;
        name.clear();
        if (s.part == &TC::notebook) laptopSetup = false;
    }
}

void TableController::updateReadiness() {
    // A notebook in its slot rules out the desktop set, even with all the desktop parts present.
    // Fan and headset have slots but count neither here nor in the rating.
    const bool desktopSet = !notebook && inWorld(computerCase) && inWorld(screen) && inWorld(mouse) &&
                            inWorld(keyboard) && inWorld(chair);
    const bool notebookSet = inWorld(notebook) && inWorld(chair);
    GameObject* work = helperCanvas ? helperCanvas->workObj : nullptr;
    GameObject* error = helperCanvas ? helperCanvas->errorObj : nullptr;
    if (desktopSet || notebookSet) {
        show(work, true);
        show(error, false);
        readyForUse = true;
        // Entered when the table has just become complete or lost its rating, not on every ready
        // frame. SetEmpty must not run while a customer sits at an unchanged table, because it
        // marks the seat free.
        if (computerStars == 0) {
            // The notebook counts four times, once for each part it replaces, so both kinds of
            // table divide by 6. A notebook of 3 stars with a chair of 4 and a table of 2 gives
            // (12 + 4 + 2) / 6 = 3; so does a desktop whose four parts add up to 12.
            const float computer = notebookSet ? starsOf(notebook) * 4
                                               : starsOf(computerCase) + starsOf(screen) + starsOf(mouse) +
                                                     starsOf(keyboard);
            computerStars = (computer + starsOf(chair) + starsOf(table)) / 6;
            if (myComputer) {
                myComputer->stars = computerStars;
                myComputer->SetEmpty();
            }
            if (TableNameSetter::Instance) TableNameSetter::Instance->AddReadyTable(this);
        }
    } else {
        show(work, false);
        show(error, true);
        // Zeroed on each incomplete frame, so the table is rated again from its current parts as
        // soon as it is complete.
        computerStars = 0;
        if (myComputer) myComputer->stars = 0;
        readyForUse = false;
        if (TableNameSetter::Instance) TableNameSetter::Instance->DeleteReadyTable(this);
    }
}

void TableController::update() {
    showNeededFood();
    if (objhelperCanvas && objhelperCanvas->activeSelf()) showPanelContents();

    // Without a player the distance is the largest float, which keeps the panel hidden.
    dist = player ? Vec3::distance(transform().position(), player->transform().position())
                  : std::numeric_limits<float>::max();
    show(objhelperCanvas, dist < panelDistance && !tableInUse());

    // Runs whether or not the player is near, because customers depend on the ready list even when
    // the panel is hidden. It comes last, so it sees the slots after inactive parts were forgotten
    // in this frame.
    updateReadiness();
}

} // namespace bl
