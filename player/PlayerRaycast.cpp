/*
 * Casts one ray a frame from the camera and uses it twice: to place the carried item where the ray
 * lands, and to name, outline and act on the thing under the crosshair. Actions are chosen by the
 * target's tag through RayTagRegistry. What the hands hold is spread over several fields: _item
 * and _itemName for an item, boxObj for a box, movedItemID for a tool or an item being placed, and
 * itemMove->itemMoved for an item or a box. Methods that fill or empty the hands must keep these
 * in agreement.
 */
#include "player/PlayerRaycast.h"

#include <charconv>

#include "core/Layers.h"
#include "core/Money.h"
#include "core/TextKeys.h"
#include "frontend/AudioManager.h"
#include "frontend/TipsManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "platform/ui/Label.h"
#include "platform/scene/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/ui/TextCatalog.h"
#include "platform/scene/TypeBuilder.h"
#include "player/Cardboard.h"
#include "player/EnterComputerManager.h"
#include "player/InputNames.h"
#include "player/ItemHooks.h"
#include "player/ItemInfoText.h"
#include "player/ItemMove.h"
#include "player/ItemName.h"
#include "player/MaterialColorDesigner.h"
#include "player/Outline.h"
#include "player/PlayerMotorFunction.h"
#include "player/RayTagRegistry.h"
#include "player/SetSpecialSpawnPoint.h"
#include "player/Wall.h"

namespace bl {

BL_DEFINE_TYPE(PlayerRaycast)

void PlayerRaycast::describe(TypeBuilder<PlayerRaycast>& t) {
    // What the rays struck, for scenarios; writing either drops that hit.
    using P = PlayerRaycast;
    t.property<GameObject*>("hitObject", &P::hitObject, [](P& r, GameObject*) { r.hit.reset(); });
    t.property<GameObject*>("hit2Object", &P::hit2Object, [](P& r, GameObject*) { r.hit2.reset(); });
    t.field("_camPos", &PlayerRaycast::_camPos);
    t.field("hitLayer", &PlayerRaycast::hitLayer);
    t.field("itemNameTxt", &PlayerRaycast::itemNameTxt);
    t.field("crosshair", &PlayerRaycast::crosshair);
    t.field("crosshairNormal", &PlayerRaycast::crosshairNormal);
    t.field("croshairOn", &PlayerRaycast::croshairOn);
    t.field("itemInfoText", &PlayerRaycast::itemInfoText);
    t.field("iteNameDeleted", &PlayerRaycast::iteNameDeleted);
    t.field("_outline", &PlayerRaycast::_outline);
    t.field("baseball", &PlayerRaycast::baseball);
    t.field("sellGun", &PlayerRaycast::sellGun);
    t.field("tempratureMeter", &PlayerRaycast::tempratureMeter);
    t.field("broom", &PlayerRaycast::broom);
    t.field("baseballTemplate", &PlayerRaycast::baseballTemplate);
    t.field("sellGunTemplate", &PlayerRaycast::sellGunTemplate);
    t.field("tempratureMeterTemplate", &PlayerRaycast::tempratureMeterTemplate);
    t.field("broomTemplate", &PlayerRaycast::broomTemplate);
    t.field("_batSpawnPos", &PlayerRaycast::_batSpawnPos);
    t.field("_gunSpawnPos", &PlayerRaycast::_gunSpawnPos);
    t.field("handAnim", &PlayerRaycast::handAnim);
    t.field("movedItemID", &PlayerRaycast::movedItemID);
    t.field("enterComputerManager", &PlayerRaycast::enterComputerManager);
    t.field("cheapItemSpawn1", &PlayerRaycast::cheapItemSpawn1);
    t.field("cheapItemSpawn2", &PlayerRaycast::cheapItemSpawn2);
    t.field("cheapItemSpawn3", &PlayerRaycast::cheapItemSpawn3);
    t.field("cheapItemSpawn4", &PlayerRaycast::cheapItemSpawn4);
    t.field("btcMinerItemSpawn", &PlayerRaycast::btcMinerItemSpawn);
    t.field("buyFoodTips", &PlayerRaycast::buyFoodTips);
    t.field("moneyTips", &PlayerRaycast::moneyTips);
    t.field("moneyTxt", &PlayerRaycast::moneyTxt);
    t.field("doorDelay", &PlayerRaycast::doorDelay);
    t.field("cafeDelay", &PlayerRaycast::cafeDelay);
    t.field("lightDelay", &PlayerRaycast::lightDelay);
    t.field("baseballDelay", &PlayerRaycast::baseballDelay);
    t.field("itemMove", &PlayerRaycast::itemMove);
    t.field("itemSpawnPos", &PlayerRaycast::itemSpawnPos);
    t.field("materialColorDesigner", &PlayerRaycast::materialColorDesigner);
    t.field("itemRenderer", &PlayerRaycast::itemRenderer);
    t.field("_item", &PlayerRaycast::_item);
    t.field("_itemName", &PlayerRaycast::_itemName);
    t.field("itemGreen", &PlayerRaycast::itemGreen);
    t.field("itemDistance", &PlayerRaycast::itemDistance);
    t.field("itemQuaternionY", &PlayerRaycast::itemQuaternionY);
    t.field("itemQuaternionX", &PlayerRaycast::itemQuaternionX);
    t.field("itemQuaternionZ", &PlayerRaycast::itemQuaternionZ);
    t.field("boxObj", &PlayerRaycast::boxObj);
    t.field("objectSpawnPos", &PlayerRaycast::objectSpawnPos);
    t.field("thrownBox", &PlayerRaycast::thrownBox);
    t.field("cardboardID", &PlayerRaycast::cardboardID);
    t.field("starValue", &PlayerRaycast::starValue);
    t.field("secondHand", &PlayerRaycast::secondHand);
    t.field("posterCount", &PlayerRaycast::posterCount);
    t.operation("CheckItems", &PlayerRaycast::CheckItems);
    t.operation("Sweep", &PlayerRaycast::Sweep);
    // The timed calls further down name their targets by these strings, so a rename has to be made
    // in both places.
    t.operation("baseballdelayopener", &PlayerRaycast::baseballdelayopener);
    t.operation("baseballswingended", &PlayerRaycast::baseballswingended);
    t.operation("cafedelllay", &PlayerRaycast::cafedelllay);
    t.operation("lightdellay", &PlayerRaycast::lightdellay);
    t.operation("doordelayopener", &PlayerRaycast::doordelayopener);
}

// A held tool: its identifier while held, the tag of its world object, its model in the hands, its
// world template, where it is dropped, its hand pose and its hint.
struct PlayerRaycast::Tool {
    std::string_view id;
    std::string_view tag;
    // Pointers to members rather than objects, so that one shared table serves every
    // PlayerRaycast; the user applies them with this->*.
    Ref<GameObject> PlayerRaycast::*model;
    const Template* PlayerRaycast::*worldTemplate;
    Ref<GameObject> PlayerRaycast::*dropSpot;
    const char* handBool;
    Hint hint;
};

const std::array<PlayerRaycast::Tool, 4>& PlayerRaycast::tools() {
    using P = PlayerRaycast;
    // Built once, on the first call. The id is compared with movedItemID and the tag with the
    // world object's tag, and the two can differ: the tool held as "temp" lies in the world tagged
    // "tempature".
    static const std::array<Tool, 4> table{{
        {"baseballbat", "bat", &P::baseball, &P::baseballTemplate, &P::_batSpawnPos, "baseball", TakeBat},
        {"sellgun", "sellgun", &P::sellGun, &P::sellGunTemplate, &P::_gunSpawnPos, "sellgun", TakeSellGun},
        {"broom", "broom", &P::broom, &P::broomTemplate, &P::_gunSpawnPos, "broom", TakeBroom},
        {"temp", "tempature", &P::tempratureMeter, &P::tempratureMeterTemplate, &P::_gunSpawnPos, "temp", TakeTemp},
    }};
    return table;
}

namespace {

// Does nothing for a null object or one already in the wanted state. The interaction code calls
// this every frame, so repeated calls must not switch the object again.
void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

void setLayerRecursive(GameObject& o, int layer) {
    // The layer belongs to each object separately, so the children have to be changed as well or
    // they would stay on the old one.
    o.setLayer(layer);
    for (Transform* child : o.transform().children()) setLayerRecursive(child->gameObject(), layer);
}

// A price as the platform writes a number by default: as short as it reads back exactly.
std::string generalNumber(float value) {
    char buffer[32];
    // Without a precision argument to_chars writes the shortest text that reads back to the same
    // float: 12.5 gives "12.5" and 20 gives "20", with no trailing zeros.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

bool isGroup(const ItemName& n, std::string_view group) { return n.itemGroup == group; }

void setEulerIfChanged(Transform& t, Vec3 euler) {
    // Compares rotations rather than angle triples, because different triples can describe the
    // same rotation. A difference within the tolerance is not written, which spares the physics a
    // needless update.
    const Quat wanted = Quat::euler(euler);
    if (Quat::angle(t.rotation(), wanted) > 1e-4f) t.setRotation(wanted);
}

} // namespace

// --- Life cycle -------------------------------------------------------------------------------------

void PlayerRaycast::awake() {
    // These three pointers are used later without a null check, so awake has to run before update
    // or any of the action methods.
    input_ = &engine().input();
    tags_ = &engine().service<RayTagRegistry>();
    itemHooks_ = &engine().service<ItemHooks>();
    // Texts are looked up once; each frame only picks the player's language.
    constexpr std::array<std::string_view, HintCount> keys{
        TextKeys::rayOpenDoor,   TextKeys::rayCloseDoor,   TextKeys::rayOpenFridge,     TextKeys::rayCloseFridge,
        TextKeys::raySleep,      TextKeys::raySleepLater,  TextKeys::rayTakeBat,        TextKeys::rayTakeSellGun,
        TextKeys::rayTakeBroom,  TextKeys::rayTakeTemp,    TextKeys::rayCloseAlarm,     TextKeys::rayTakeBox,
        TextKeys::rayBuy,        TextKeys::rayEat,         TextKeys::rayCloseCafe,      TextKeys::rayOpenCafe,
        TextKeys::rayCloseLight, TextKeys::rayOpenLight,   TextKeys::rayTakeItem,       TextKeys::rayUseComputer,
        TextKeys::rayStopMiner,  TextKeys::rayStartMiner,  TextKeys::rayFollowStripper, TextKeys::raySpecialShow,
        TextKeys::raySit};
    // Entry i of keys becomes hints_[i], and hint() indexes that array with a Hint value, so keys
    // must follow the order of the enum. An entry too many does not compile, but one too few does
    // and leaves an empty key at the end.
    for (std::size_t i = 0; i < keys.size(); ++i) hints_[i] = LocalizedText::fromCatalog(engine().texts(), keys[i]);
}

void PlayerRaycast::start() {
    batStrikes(false);
    // Managers the scene did not name are found by their single instance.
    if (!itemMove) itemMove = ItemMove::Instance;
    // References that are already set are kept; the lookup only fills the gaps.
    if (!enterComputerManager) enterComputerManager = EnterComputerManager::Instance;
    // If no camera is found either, _camPos stays null and castRays strikes nothing.
    if (!_camPos)
        if (auto* camera = gameObject().getComponentInChildren<Camera>()) _camPos = &camera->gameObject();
}

void PlayerRaycast::update() {
    // Letting go comes before the new rays, so it is judged by the itemDistance and itemGreen of
    // the previous frame, which match the tint already on the item.
    releaseAndThrow();
    // Dropping precedes swinging: a drop empties movedItemID, so a hit pressed in the same frame
    // finds no bat to swing.
    dropTool();
    swingBat();
    sweepBroom();
    // The two steps below read hit and hit2, so both must be renewed first.
    castRays();
    placementRay();
    interactionRay();
}

// --- Small helpers ----------------------------------------------------------------------------------

bool PlayerRaycast::frozen() const { return PlayerMotorFunction::Instance && PlayerMotorFunction::Instance->freezed; }

bool PlayerRaycast::atComputer() const {
    return EnterComputerManager::Instance && EnterComputerManager::Instance->enterComputer;
}

void PlayerRaycast::setPlayerFrozen(bool on) {
    if (!PlayerMotorFunction::Instance) return;
    if (on) PlayerMotorFunction::Instance->Freeze();
    else PlayerMotorFunction::Instance->Defrost();
}

// Putting an item down or throwing it clears _item but leaves _itemName set. Its moveable flag is
// cleared there instead, and that is what makes this answer false afterwards.
bool PlayerRaycast::placing() const { return _itemName && _itemName->moveable; }

bool PlayerRaycast::boxInHands() const { return boxObj && boxObj->activeSelf(); }

bool PlayerRaycast::toolsUsable() const {
    const bool atComputer = enterComputerManager && enterComputerManager->enterComputer;
    // The registered locks report through this variable. It starts false, so when none of them
    // sets it, only the computer keeps the tools from being used.
    bool seated = false;
    tags_->toolLocks.run(*this, seated);
    return !atComputer && !seated;
}

void PlayerRaycast::play(AudioClip AudioManager::*clip, float volume, float delay) {
    // The clip is a pointer to a member, so callers can name a sound without holding an
    // AudioManager. With no instance the call is silent.
    if (AudioManager* sounds = AudioManager::Instance) sounds->PlaySound(sounds->*clip, volume, delay);
}

bool PlayerRaycast::pay(float price) {
    // True means that spend accepted the price. A refusal is logged and returned, so the caller
    // has to check the result before handing anything over.
    if (Money::of(engine()).spend(price, MoneyReason::Purchase)) return true;
    engine().log().info("money error");
    return false;
}

void PlayerRaycast::hint(Hint which, bool fast, std::string_view suffix) {
    // No text in the player's language: no hint, though the action still works.
    auto text = hints_[which].select(engine().prefs());
    TipsManager* tips = TipsManager::Instance;
    if (!text || !tips) return;
    std::string line = *text + std::string(suffix);
    // A slow prompt waits for a free box. A box that still holds this ray's prompt for what the
    // crosshair was on before is not taken, only stale: looking from one stand offer straight to
    // another, the second one's prompt replaces the first's.
    const bool boxUp = tips->tipsObj && tips->tipsObj->activeSelf();
    const std::string* shown = tips->tipsTxt ? &tips->tipsTxt->text : nullptr;
    // Suppose the box shows "Buy A", put there by this ray, and the crosshair moves to something
    // whose line is "Buy B": the text equals shownHint_ but not the new line, so the prompt is
    // replaced at once. A tip from elsewhere differs from shownHint_ and keeps its turn, and a
    // non-empty movedItemID also rules out the shortcut.
    if (!fast && boxUp && shown && *shown == shownHint_ && *shown != line && movedItemID.empty()) fast = true;
    tips->ShowTips(line, fast);
    // Read again after ShowTips, because a slow prompt may have been turned down. Recording a line
    // that is not on display would make the test above misjudge the box. The line is moved from
    // here, so this stays last.
    if (shown && *shown == line) shownHint_ = std::move(line);
}

std::optional<std::string> PlayerRaycast::hintText(Hint which) const { return hints_[which].select(engine().prefs()); }

void PlayerRaycast::showFoodButtons(bool on) { show(buyFoodTips, on); }

void PlayerRaycast::showMoney(float price) {
    show(moneyTips, true);
    if (moneyTxt) moneyTxt->text = "$" + generalNumber(price);
}

void PlayerRaycast::hideMoney() { show(moneyTips, false); }

// True means ready: the bat and the broom both wait for this flag. They can share it because
// movedItemID names one held tool at a time.
void PlayerRaycast::baseballdelayopener() { baseballDelay = true; }

void PlayerRaycast::baseballswingended() { batStrikes(false); }

// The held bat strikes only while it swings: at rest in the hand it is no weapon, so walking up to
// someone with it never knocks them down.
void PlayerRaycast::batStrikes(bool on) {
    if (!baseball) return;
    // A bat model without a collider is simply left as it is.
    if (auto* strike = baseball->getComponent<Collider>()) strike->setEnabled(on);
}
void PlayerRaycast::cafedelllay() { cafeDelay = true; }
void PlayerRaycast::lightdellay() { lightDelay = true; }
// The opposite sense to baseballDelay: here true means that doors are still blocked, so the timer
// clears it.
void PlayerRaycast::doordelayopener() { doorDelay = false; }

void PlayerRaycast::CheckItems() {
    // Sets the pose that belongs to movedItemID and clears no other pose. An id that is not in the
    // tool table, such as that of an item being placed, changes nothing.
    if (!handAnim) return;
    for (const Tool& tool : tools())
        if (movedItemID == tool.id) handAnim->setBool(tool.handBool, true);
}

void PlayerRaycast::Sweep() {
    // The broom calls this a moment after the click, so it acts on what the ray strikes by then,
    // not on what it struck when the stroke began.
    GameObject* target = hitObject();
    if (target && !target->destroyed() && target->compareTag("trash")) target->setActive(false);
}

// --- Release and throw ------------------------------------------------------------------------------

void PlayerRaycast::releaseAndThrow() {
    if (!itemMove || !itemMove->itemMoved || frozen()) return;
    if (input_->buttonUp(InputNames::put)) {
        // The box is tested first because it is not an _item; it has its own model and its own way
        // out of the hands.
        if (boxInHands()) {
            throwBox();
        } else if (_item && placing()) {
            // Both tests are needed. Exactly at placeableDistance the tint is left alone, so
            // itemGreen can still be true from an earlier frame, and the strict comparison refuses
            // that case.
            if (itemDistance < placeableDistance && itemGreen) {
                setDown();
            } else {
                cancelPlacement();
                _itemName->FastMoveable2Falser();
            }
            // placementRay stored the item's id here when the placement began. Left in place, it
            // would keep the hands from taking a tool, an item or a box.
            movedItemID.clear();
        }
    }
    // Evaluated after the release: if the item was set down just now, _item is already null and a
    // throw pressed in the same frame does nothing.
    if (input_->buttonDown(InputNames::throwItem) && _item && !boxInHands()) throwItem();
}

void PlayerRaycast::throwBox() {
    // Checked before anything changes, so a missing template or throw point leaves the box and its
    // recorded contents as they were.
    if (!thrownBox || !objectSpawnPos) {
        engine().log().warning("no thrown box or throw point: the box stays in the hands");
        return;
    }
    const Transform& from = objectSpawnPos->transform();
    // What flies off is a new world object. The box in the hands is a model that is merely hidden,
    // and the values pickUpBox saved are passed on to the new Cardboard.
    GameObject& box = engine().templates().spawn(scene(), *thrownBox, from.position(), from.rotation());
    if (auto* cardboard = box.getComponent<Cardboard>()) {
        cardboard->spawned = false;
        itemMove->SendItemTrueCardboard(cardboardID, cardboard, starValue, posterCount, secondHand);
    }
    secondHand = false;
    show(boxObj, false);
    if (handAnim) handAnim->setTrigger("reset");
    itemMove->itemMoved = false;
    box.transform().setParent(nullptr, true);
    // The force is scaled by the fixed step rather than the frame time, so the frame rate does not
    // change how far the box flies.
    if (auto* body = box.getComponent<Rigidbody>())
        body->addForce(_camPos->transform().forward() * static_cast<float>(engine().time().fixedDeltaTime) * throwForce);
}

void PlayerRaycast::throwItem() {
    GameObject& item = *_item;
    itemMove->itemMoved = false;
    item.transform().setParent(nullptr, true);
    auto* body = item.getComponent<Rigidbody>();
    // A kinematic body ignores forces, so this has to come before the push below.
    if (body) body->setKinematic(false);
    setLayerRecursive(item, Layers::Default);
    _itemName->throwwed = true;
    _itemName->moveable = false;
    // itemRenderer still lists this item's parts. The look must be given back before the next
    // pick-up replaces that list.
    if (materialColorDesigner) materialColorDesigner->Normal();
    if (body)
        body->addForce(_camPos->transform().forward() * static_cast<float>(engine().time().fixedDeltaTime) * throwForce);
    _itemName->taked = false;
    movedItemID.clear();
    _item = nullptr;
}

void PlayerRaycast::setDown() {
    GameObject& item = *_item;
    ItemName& name = *_itemName;
    name.moveable = false;
    if (materialColorDesigner) materialColorDesigner->Normal();
    itemMove->itemMoved = false;
    name.taked = false;

    item.transform().setParent(nullptr, true);
    auto* body = item.getComponent<Rigidbody>();
    if (body) body->setKinematic(false);
    item.setLayer(Layers::Default);
    name.throwwed = true;
    const bool seat = isGroup(name, "chair") || isGroup(name, "table");
    // Furniture gets a layer of its own with all its parts: a "chair" goes to Layers::Chair, a
    // "keyboard" to Layers::Default.
    setLayerRecursive(item, seat ? Layers::Chair : Layers::Default);

    // Things hung on walls and ceilings, and miners, stay exactly where they were put.
    if (isGroup(name, "ac") || isGroup(name, "cfan") || isGroup(name, "poster") || isGroup(name, "miner") ||
        name.itemID == "tv5") {
        // Undoes the release made above, so that gravity does not pull the item off its place.
        if (body) body->setKinematic(true);
        play(&AudioManager::buildSfx, 0.5f);
    } else if (isGroup(name, "table")) {
        if (engine().random().value() > 0.5f) play(&AudioManager::tableHammer, 0.5f);
        else play(&AudioManager::tableHammer2, 1.0f);
    } else if (isGroup(name, "keyboard")) {
        play(&AudioManager::bDrop1, 0.35f);
    } else {
        play(&AudioManager::bDrop2, 0.8f);
    }

    // Handlers run once the item is detached, on its final layer and with its physics settled, but
    // while _item still points to it.
    itemHooks_->placed.run(ItemHooks::Event{item, &name});
    _item = nullptr;
}

void PlayerRaycast::cancelPlacement() {
    // Cleared first, so that placing() is already false when the item returns. itemMoved is not
    // touched, since the item is still carried, and neither are its layer and kinematic state.
    _itemName->moveable = false;
    if (materialColorDesigner) materialColorDesigner->Normal();
    returnToHands();
}

// --- Held tools -------------------------------------------------------------------------------------

void PlayerRaycast::dropTool() {
    if (!input_->buttonDown(InputNames::drop) || !toolsUsable()) return;
    for (const Tool& tool : tools()) {
        if (movedItemID != tool.id) continue;
        // Dropping is refused until baseballdelayopener sets the flag again, a second after the
        // swing began.
        if (tool.id == "baseballbat" && !baseballDelay) return; // mid-swing
        const Template* world = this->*tool.worldTemplate;
        GameObject* spot = this->*tool.dropSpot;
        // Nothing has been changed yet, so the tool simply stays in the hands.
        if (!world || !spot) {
            engine().log().warning("no world object or drop spot for '" + std::string(tool.id) + "'");
            return;
        }
        engine().templates().spawn(scene(), *world, spot->transform().position(), spot->transform().rotation());
        show(this->*tool.model, false);
        movedItemID.clear();
        if (handAnim) handAnim->setBool(tool.handBool, false);
        play(&AudioManager::dropBat, 0.5f);
        return;
    }
}

void PlayerRaycast::swingBat() {
    if (!input_->buttonDown(InputNames::hit) || !toolsUsable()) return;
    if (movedItemID != "baseballbat" || !baseballDelay) return;
    if (handAnim) handAnim->setTrigger("baseballhit");
    baseballDelay = false;
    batStrikes(true);
    // Two timers with separate jobs: the first ends the time in which the bat strikes, the second
    // allows the next swing after one second.
    invoke("baseballswingended", batSwingTime);
    invoke("baseballdelayopener", 1.0);
    play(&AudioManager::swingBat, 0.5f);
}

void PlayerRaycast::sweepBroom() {
    // Reads the held state, not the press, so holding the button repeats the stroke each time the
    // delay below runs out.
    if (!input_->button(InputNames::pointer) || !toolsUsable()) return;
    if (movedItemID != "broom" || !baseballDelay) return;
    if (handAnim) handAnim->setTrigger("broomhit");
    baseballDelay = false;
    invoke("baseballdelayopener", 0.4);
    static constexpr AudioClip AudioManager::*sweeps[] = {&AudioManager::broomSweeting, &AudioManager::broomSweeting2,
                                                          &AudioManager::broomSweeting3, &AudioManager::broomSweeting4,
                                                          &AudioManager::broomSweeting5};
    // The second bound is excluded, so the five clips are reached by 0 to 4. Adding a clip means
    // raising the 5 as well.
    play(sweeps[engine().cosmeticRandom().range(0, 5)], 0.5f); // which sweep sounds is cosmetic
    // The trash goes 0.25 seconds into the stroke, before the next stroke can begin at 0.4.
    invoke("Sweep", 0.25);
}

void PlayerRaycast::takeTool(GameObject& worldTool, const Tool& tool, bool hand) {
    // Shown on every call, with or without a press, so the prompt appears while the player is only
    // looking.
    hint(tool.hint);
    if (!hand) return;
    // Any of the three means full hands: a tool or a placement, an item, or a box, which shows up
    // in itemMoved alone.
    if (!movedItemID.empty() || _item || (itemMove && itemMove->itemMoved)) {
        engine().log().info("inventory fulled");
        return;
    }
    // The world object must not be used after this line. The tool entry may be, since it lives in
    // the static table and not in the object.
    engine().templates().despawn(worldTool);
    show(this->*tool.model, true);
    if (handAnim) handAnim->setBool(tool.handBool, true);
    movedItemID = tool.id;
    play(&AudioManager::takeBat, 0.5f);
}

// --- Carrying ---------------------------------------------------------------------------------------

void PlayerRaycast::takeHold(ItemName& name) {
    // Has to run before attach, which reads the point stored here. It is looked up again by itemID
    // at each pick-up and each return to the hands.
    if (name.specialPos && SetSpecialSpawnPoint::Instance)
        name.specialSpawnPoint = SetSpecialSpawnPoint::Instance->GetSpecialPoint(name.itemID);
    play(&AudioManager::takeItem, 0.2f);
}

void PlayerRaycast::attach(GameObject& item, ItemName& name) {
    // An item without a special position, or one for which no point was found, goes to the common
    // spot.
    GameObject* point = name.specialPos && name.specialSpawnPoint ? name.specialSpawnPoint : itemSpawnPos;
    // With neither point, the item stays where it is and gets no parent.
    if (!point) return;
    // The pose is set first and the parent last; from then on the item follows the hands as the
    // view moves.
    item.transform().setPosition(point->transform().position());
    item.transform().setRotation(point->transform().rotation());
    item.transform().setParent(&point->transform(), true);
}

void PlayerRaycast::returnToHands() {
    if (!_item || !_itemName) return;
    takeHold(*_itemName);
    attach(*_item, *_itemName);
    // The item is carried again rather than being placed, so the id that marked the placement is
    // dropped.
    movedItemID.clear();
}

void PlayerRaycast::pickUp(GameObject& item, ItemName& name) {
    _item = &item;
    _itemName = &name;
    takeHold(name);
    // itemMove is not checked here: useItem does that before calling, along with making sure that
    // the hands are empty.
    itemMove->itemMoved = true;
    // A kinematic body is not moved by gravity or collisions, so it stays in the hands.
    if (auto* body = item.getComponent<Rigidbody>()) body->setKinematic(true);
    setLayerRecursive(item, Layers::HandObj);
    if (handAnim) handAnim->setBool("run", false);
    name.taked = true;

    // Handlers see the item where it was found, before it moves to the hands. Parts they add or
    // remove are taken into account by the renderer list gathered below.
    itemHooks_->pickedUp.run(ItemHooks::Event{item, &name});
    attach(item, name);
    const auto renderers = item.getComponentsInChildren<MeshRenderer>(true);
    itemRenderer.assign(renderers.begin(), renderers.end());
    // Reads itemRenderer, so the list must already hold the new item's parts, and these must not
    // have been tinted yet.
    if (materialColorDesigner) materialColorDesigner->TakeCurrentItemMaterial();
}

void PlayerRaycast::pickUpBox(GameObject& box) {
    const ItemName* name = box.getComponent<ItemName>();
    if (!name) return;
    // Copied before the despawn, because name belongs to the box that is about to go. throwBox
    // later writes the values into the new box.
    cardboardID = name->itemID;
    starValue = name->starPoint;
    secondHand = name->_secondHand;
    posterCount = name->posterCount;
    play(&AudioManager::takeItem, 0.2f);
    engine().templates().despawn(box);
    // _item stays untouched: a box in the hands is recognised by this model being active.
    show(boxObj, true);
    if (handAnim) handAnim->setTrigger("box");
    itemMove->itemMoved = true;
}

// --- The placement ray ------------------------------------------------------------------------------

void PlayerRaycast::castRays() {
    // Cleared first, so that without a camera or a hit nothing from the last frame remains.
    hit.reset();
    hit2.reset();
    if (_camPos) {
        const Transform& eye = _camPos->transform();
        hit2 = PhysicsWorld::of(scene()).raycast(eye.position(), eye.forward(), placementLength, hitLayer);
        // Drops hits without a living object. The code below relies on this when it dereferences
        // hit->object without a check.
        if (hit2 && (!hit2->object || hit2->object->destroyed())) hit2.reset();
        // The interaction ray is the first stretch of the same ray; the frozen player's ignores the world.
        if (hit2 && hit2->distance <= interactionLength && !frozen()) hit = hit2;
    }
}

void PlayerRaycast::placementRay() {
    if (hit2 && _item && _itemName) {
        // The press starts the placement and the release in releaseAndThrow ends it; in between,
        // moveable stays true and the item follows the ray.
        if (input_->buttonDown(InputNames::put) && !frozen()) {
            _itemName->moveable = true;
            movedItemID = _itemName->itemID;
            // While placed it belongs to the spot it is put on, not to the moving view.
            _item->transform().setParent(nullptr, true);
        }
        if (placing()) {
            // Must come before tint, which judges the itemDistance computed here.
            moveItemBeingPlaced(*hit2);
            tint(*hit2);
        }
    }
    // Sitting down at the computer or going to bed in the middle of a placement puts the item back.
    if (_item && placing() && frozen()) cancelPlacement();
    // Aiming at nothing turns the item red and makes a release return it to the hands. This
    // follows the freeze check on purpose: a cancelled placement no longer counts as placing(), so
    // its restored look is not painted over.
    if (!hit2 && placing()) {
        if (materialColorDesigner) materialColorDesigner->Red();
        itemGreen = false;
    }
}

void PlayerRaycast::moveItemBeingPlaced(const RaycastHit& surface) {
    ItemName& n = *_itemName;
    Transform& item = _item->transform();
    // Measured from this object, not from the camera, and to where the item stood before the move
    // below, so the distance trails the ray by one frame.
    itemDistance = Vec3::distance(transform().position(), item.position());
    // A ceiling fan hangs high above the player: it counts as that much nearer.
    if (isGroup(n, "cfan")) itemDistance -= ceilingFanAllowance;
    // Unchanged poses are not written: every write makes the physics look at every pose again.
    if (!(item.position() == surface.point)) item.setPosition(surface.point);

    // The axes the player turns come from the turn angles, the others from the item's fixed angles.
    std::optional<Vec3> euler;
    // Tested before the axis flags, because these items turn differently: "ac1" takes X and Y from
    // the turn angles, "ac2" takes Y and Z. Another id in the group gets no rotation here.
    if (isGroup(n, "ac")) {
        if (n.itemID == "ac1") euler = Vec3{itemQuaternionX, itemQuaternionY, n.quaternionZ};
        else if (n.itemID == "ac2") euler = Vec3{n.quaternionX, itemQuaternionY, itemQuaternionZ};
    } else if (n.qY) {
        // For example, an item with fixed X 90 and Z 0 and a turn angle of 45 stands at (90, 45,
        // 0).
        euler = Vec3{n.quaternionX, itemQuaternionY, n.quaternionZ};
    } else if (n.qX) {
        euler = Vec3{itemQuaternionX, n.quaternionY, n.quaternionZ};
    } else if (n.Qz) {
        euler = Vec3{n.quaternionX, n.quaternionY, itemQuaternionZ};
    }
    if (euler) setEulerIfChanged(item, *euler);

    // The buttons change one angle, chosen in the order Y, X, Z when several flags are set. The
    // angles belong to this component and pickUp does not reset them, so an item can start at the
    // angle the last one was left at.
    float* turned = n.qY ? &itemQuaternionY : n.qX ? &itemQuaternionX : n.Qz ? &itemQuaternionZ : nullptr;
    if (turned) {
        const float step = turnRate * static_cast<float>(engine().time().fixedDeltaTime) * n.rotateSpeed;
        // The new angle shows in the next frame, since this frame's rotation is already written.
        // With both buttons held the two steps cancel out.
        if (input_->button(InputNames::rotate)) *turned += step;
        if (input_->button(InputNames::rotateBack)) *turned -= step;
    }
}

void PlayerRaycast::tint(const RaycastHit& surface) {
    auto green = [this] {
        if (materialColorDesigner) materialColorDesigner->Green();
        itemGreen = true;
    };
    auto red = [this] {
        if (materialColorDesigner) materialColorDesigner->Red();
        itemGreen = false;
    };
    // Exactly at the limit the tint stays as it was.
    if (itemDistance > placeableDistance) return red();
    if (itemDistance == placeableDistance) return;

    const ItemName& n = *_itemName;
    GameObject& target = *surface.object;
    const ItemName* targetName = target.getComponent<ItemName>();
    // The first rule that applies decides: food, then a required tag, then a required group. A
    // food item therefore never reaches the tag test. In the group rule the comparison is strict:
    // with useRotationClips set, maxClamps 45 and angle 45 give red.
    if (n.isFood) {
        // Food goes on tables only.
        if (targetName && (isGroup(*targetName, "table") || isGroup(*targetName, "ctable"))) green();
        else red();
    } else if (n.requiredTag) {
        if (!target.compareTag(n.requiredItemTag)) return red();
        if (!n.useRotationClips) return green();
        const Wall* wall = target.getComponent<Wall>();
        if (!wall) return; // a matching surface that is no wall leaves the tint as it was
        // The first flag that is set wins, in the order front, left, back, right. A wall with no
        // flag set keeps the item's rotation but still turns it green.
        const Vec3* side = wall->wallFront ? &n.frontEulerAngles
                           : wall->wallleft ? &n.leftEulerAngles
                           : wall->wallback ? &n.backEulerAngles
                           : wall->wallright ? &n.rightEulerAngles
                                             : nullptr;
        // Replaces the rotation that moveItemBeingPlaced gave the item earlier in the same frame.
        if (side) setEulerIfChanged(_item->transform(), *side);
        green();
    } else if (targetName && targetName->itemGroup == n.requiredItemGroup) {
        // Screens and the like must face the player well enough.
        if (!n.useRotationClips || n.maxClamps > n.angle) green();
        else red();
    } else {
        red();
    }
}

// --- The interaction ray ----------------------------------------------------------------------------

void PlayerRaycast::interactionRay() {
    if (!hit) {
        clearName();
        // Switched off but still remembered, so looking at the same object again only has to
        // enable it.
        if (_outline) _outline->setEnabled(false);
        crosshairToNormal();
        show(buyFoodTips, false);
        hideMoney();
        return;
    }
    GameObject& target = *hit->object;
    const ItemName* name = target.getComponent<ItemName>();
    // During a placement, things tagged "obj" show neither name nor outline, so they do not
    // distract from the surface; their tag's handler still runs.
    const bool placingOverItem = target.compareTag("obj") && placing();
    if (!name || placingOverItem) {
        clearName();
        crosshairToNormal();
    } else {
        showName(*name);
    }
    outline(target);
    dispatch(target);
}

void PlayerRaycast::showName(const ItemName& name) {
    // Looking back at something named cancels a clearing under way.
    iteNameDeleted = false;
    if (nameClearing_) stopRoutine(nameClearing_);
    nameClearing_ = 0;
    if (itemNameTxt) itemNameTxt->text = name.itemName;
    if (itemInfoText) itemInfoText->OpenItemInfo();
    if (crosshair) crosshair->sprite = croshairOn;
}

void PlayerRaycast::clearName() {
    // This is called every frame while nothing named is in view. Without the iteNameDeleted test
    // each call would restart the wait, and the name would never be cleared.
    if (!itemNameTxt || itemNameTxt->text.empty() || iteNameDeleted) return;
    if (itemInfoText) itemInfoText->CloseItemInfo();
    iteNameDeleted = true;
    if (nameClearing_) stopRoutine(nameClearing_);
    nameClearing_ = startRoutine(ItemNameDeleteTXT());
}

Routine PlayerRaycast::ItemNameDeleteTXT() {
    co_await waitSeconds(nameClearDelay);
    // The routine gives up its own handle before it ends, so that showName and clearName do not
    // try to stop one that has finished. Zero stands for none running.
    nameClearing_ = 0;
    if (!iteNameDeleted) co_return;
    iteNameDeleted = false;
    if (itemNameTxt) itemNameTxt->text.clear();
}

void PlayerRaycast::crosshairToNormal() {
    // Only the sprite this code put there is replaced; if something else has set another one, it
    // stays.
    if (crosshair && crosshair->sprite == croshairOn) crosshair->sprite = crosshairNormal;
    if (TipsManager::Instance) TipsManager::Instance->CloseTips();
}

void PlayerRaycast::outline(GameObject& target) {
    Outline* highlight = target.getComponent<Outline>();
    const bool placingOverItem = target.getComponent<ItemName>() && target.compareTag("obj") && placing();
    if (highlight && !placingOverItem) {
        // Only one thing is highlighted at a time.
        if (_outline && _outline != highlight) _outline->setEnabled(false);
        _outline = highlight;
        // Outline does its work when it is enabled and disabled, so this switch is all the
        // highlight needs.
        _outline->setEnabled(true);
    } else if (_outline) {
        _outline->setEnabled(false);
    }
}

void PlayerRaycast::dispatch(GameObject& target) {
    const bool hand = input_->buttonDown(InputNames::hand);
    const std::string& tag = target.tag();
    if (tag != "buyfood") show(buyFoodTips, false);
    // The price label belongs to stands; everything else puts it away.
    if (tag != "cheapItems" && tag != "buyfood" && tag != "buyminer" && tag != "stripper") hideMoney();

    // The handler runs every frame the target is in view, and hand tells it whether the button
    // went down in this one. A tag without a handler does nothing. The call comes last because a
    // handler may despawn the target.
    if (const auto* handler = tags_->handlerOf(tag)) (*handler)(RayTagRegistry::Context{*this, target, hand});
}

// --- The rows of the action table -------------------------------------------------------------------

void PlayerRaycast::useDoor(GameObject& door, bool hand) {
    Animator* anim = door.getComponent<Animator>();
    // A door without an Animator counts as closed: it shows the opening prompt, but a press has no
    // effect.
    const bool open = anim && anim->getBool("open");
    hint(open ? CloseDoor : OpenDoor);
    if (!hand || doorDelay || !anim) return;
    // One flag covers ordinary doors, locked doors and fridges, so using one of them blocks the
    // others until the timer runs out.
    doorDelay = true;
    invoke("doordelayopener", 0.35);
    anim->setBool("open", !open);
    const ItemName* name = door.getComponent<ItemName>();
    const bool wooden = name && name->itemID == "wDoor";
    // open was read before the switch, so true means that the door is now closing.
    if (open) {
        if (wooden) play(&AudioManager::w_doorClose, 0.35f, 0.55f);
        else play(&AudioManager::doorClose, 0.15f, 0.75f);
    } else {
        if (wooden) play(&AudioManager::w_doorOpen, 0.45f);
        else play(&AudioManager::doorOpen, 0.2f);
    }
}

void PlayerRaycast::useLockedDoor(GameObject& door, bool hand) {
    hint(OpenDoor);
    if (!hand || doorDelay) return;
    doorDelay = true;
    invoke("doordelayopener", 0.35);
    if (auto* anim = door.getComponent<Animator>()) anim->setTrigger("locked");
    play(&AudioManager::lockedDoorSfx, 0.7f);
}

void PlayerRaycast::useFridgeDoor(GameObject& door, bool hand) {
    Animator* anim = door.getComponent<Animator>();
    const bool open = anim && anim->getBool("open");
    hint(open ? CloseFridge : OpenFridge);
    if (!hand || doorDelay || !anim) return;
    doorDelay = true;
    invoke("doordelayopener", 0.4);
    anim->setBool("open", !open);
    if (open) play(&AudioManager::fridgeClose, 0.35f, 0.55f);
    else play(&AudioManager::fridgeOpen, 0.5f);
}

void PlayerRaycast::useAlarm(GameObject& alarm, bool hand) {
    hint(CloseAlarm);
    if (!hand) return;
    auto* source = alarm.getComponent<AudioSource>();
    // An alarm that is already silent is left alone, so pressing again does not repeat the
    // switch-off sound.
    if (!source || !source->isActiveAndEnabled()) return;
    source->setEnabled(false);
    play(&AudioManager::shutAlarm, 0.5f);
}

void PlayerRaycast::useItem(GameObject& item, bool hand) {
    ItemName* name = item.getComponent<ItemName>();
    // An item without a name gets no prompt, yet it can still be picked up, as the test at the end
    // does not look at itemName.
    if (!name || name->itemName.empty() || placing()) {
        if (TipsManager::Instance) TipsManager::Instance->CloseTips();
    } else {
        hint(TakeItem);
    }
    if (hand && name && itemMove && !itemMove->itemMoved && movedItemID.empty()) pickUp(item, *name);
}

void PlayerRaycast::useTool(GameObject& worldTool, bool hand) {
    // Matches the world tag, while dropTool and swingBat go by the id. A tag that is not in the
    // table does nothing.
    for (const Tool& tool : tools())
        if (worldTool.tag() == tool.tag) return takeTool(worldTool, tool, hand);
}

void PlayerRaycast::useBox(GameObject& box, bool hand) {
    hint(TakeBox);
    if (hand && itemMove && !itemMove->itemMoved && movedItemID.empty()) pickUpBox(box);
}

void PlayerRaycast::useComputer(bool hand) {
    EnterComputerManager* computer = enterComputerManager;
    if (!computer) return;
    // Prompt and action watch different flags: the prompt is shown until enterComputerCompleted is
    // set, while a press counts only as long as enterComputer is false.
    if (!computer->enterComputerCompleted) hint(UseComputer);
    if (hand && !computer->enterComputer) computer->EnterComputer();
}

} // namespace bl
