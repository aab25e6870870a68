/*
 * Runs the sell gun frame by frame. The sell button switches the beam object on and off, and that
 * object's active state is the only record of whether the gun is firing. While the beam is on a
 * tagged item, update() first claims it in myItem, then shrinks it on later frames until sell()
 * removes it. Every other outcome goes through restore(), which puts back the size saved at the
 * claim.
 */
#include "player/SellGunController.h"

#include "core/ItemSaver.h"
#include "frontend/AudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"
#include "player/InputNames.h"
#include "player/ItemHooks.h"
#include "player/ItemName.h"
#include "player/PlayerRaycast.h"

namespace bl {

BL_DEFINE_TYPE(SellGunController)

void SellGunController::describe(TypeBuilder<SellGunController>& t) {
    t.field("sellGun", &SellGunController::sellGun);
    t.field("gunParticleFx", &SellGunController::gunParticleFx);
    t.field("playerRay", &SellGunController::playerRay);
    t.field("myItem", &SellGunController::myItem);
    t.field("placeholderMyItem", &SellGunController::placeholderMyItem);
    t.field("myItemName", &SellGunController::myItemName);
    t.field("myItemLocalScale", &SellGunController::myItemLocalScale);
}

namespace {

void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

// Moves `from` towards `to` by at most `maxStep` (a straight line in scale space).
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    // The step is shared out along the line, so the proportions hold when the target is zero: from
    // (1, 1, 1) the length is about 1.73, and a maxStep of 0.173 takes about 0.1 off each axis.
    // The zero test keeps a negative maxStep from dividing by zero.
    const Vec3 d = to - from;
    const float length = d.length();
    if (length <= maxStep || length == 0) return to;
    return from + d * (maxStep / length);
}

// The clip is passed as a member pointer so that it is read only once an AudioManager is known to
// exist.
void play(AudioClip AudioManager::*clip, float volume) {
    if (AudioManager* sounds = AudioManager::Instance) sounds->PlaySound(sounds->*clip, volume, 0);
}

} // namespace

void SellGunController::update() {
    // Putting the gun away in mid-shrink must also end the sale, or the item would stay at its
    // reduced size.
    if (!sellGun || !sellGun->activeSelf()) {
        show(gunParticleFx, false);
        restore();
        return;
    }
    Input& input = engine().input();
    if (input.buttonDown(InputNames::sell)) show(gunParticleFx, true);
    if (input.buttonUp(InputNames::sell)) show(gunParticleFx, false);

    const bool beam = gunParticleFx && gunParticleFx->activeSelf();
    GameObject* aimed = playerRay ? playerRay->hit2Object() : nullptr;
    const bool onItem = aimed && !aimed->destroyed() && aimed->compareTag("obj") && aimed->getComponent<ItemName>();
    if (!beam || !onItem) {
        restore();
        return;
    }
    placeholderMyItem = aimed;
    if (!myItem) {
        myItem = aimed;
        myItemLocalScale = aimed->transform().localScale();
        myItemName = aimed->name();
        play(&AudioManager::shoot1, 0.2f);
    } else if (aimed->name() == myItemName) {
        // Items of one kind share their name, so sweeping to a twin keeps shrinking the first.
        shrink();
    } else {
        // Only lets go of the old item; the new one is claimed on the next frame, when myItem is
        // empty.
        restore();
    }
}

void SellGunController::shrink() {
    const ItemName* name = myItem->getComponent<ItemName>();
    if (!name) {
        restore();
        return;
    }
    const float step = static_cast<float>(engine().time().deltaTime) * name->smallCounter * 2;
    const Vec3 scale = moveTowards(myItem->transform().localScale(), Vec3::zero(), step);
    myItem->transform().setLocalScale(scale);
    // Only the x axis decides: with verySmallCount at 0.2, the item is sold once its x scale is
    // 0.3 or less.
    if (scale.x <= name->verySmallCount * 1.5f) sell();
}

void SellGunController::sell() {
    ItemName* name = myItem->getComponent<ItemName>();
    if (name->mySaver) name->mySaver->DeletedObject();
    // A second-hand item fetches half its value.
    const float price = name->_secondHand ? name->itemPrices / 2 : name->itemPrices;
    // The event carries a reference to the item, so it has to run before the despawn below.
    engine().service<ItemHooks>().sold.run(ItemHooks::Event{*myItem, name, -1, price});
    engine().templates().despawn(*myItem);
    myItem = nullptr;
    placeholderMyItem = nullptr;
    play(&AudioManager::impact5, 0.7f);
}

void SellGunController::restore() {
    if (!myItem) return;
    if (!myItem->destroyed()) myItem->transform().setLocalScale(myItemLocalScale);
    myItem = nullptr;
}

} // namespace bl
