/*
 * Turns a delivery box into the item it carries, on its first collision or when Unpack is called
 * by name. Unpack latches spawned, creates the item where the box is, fills in its ItemName, has
 * it saved, tells the unpacked hooks and then asks for the box itself to be despawned. update
 * repeats that last request for as long as the box is still there.
 */
#include "player/Cardboard.h"

#include "core/ItemSaver.h"
#include "core/ItemSaverManager.h"
#include "frontend/AudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"
#include "player/ItemHooks.h"
#include "player/ItemMove.h"
#include "player/ItemName.h"

namespace bl {

BL_DEFINE_TYPE(Cardboard)

void Cardboard::describe(TypeBuilder<Cardboard>& t) {
    t.field("Spawnitem", &Cardboard::Spawnitem);
    t.field("starValue", &Cardboard::starValue);
    t.field("posterCount", &Cardboard::posterCount);
    t.field("spawned", &Cardboard::spawned);
    t.field("destroyedTime", &Cardboard::destroyedTime);
    t.field("secondHand", &Cardboard::secondHand);
    t.operation("Unpack", &Cardboard::Unpack);
}

void Cardboard::onCollisionEnter(const Collision&) { Unpack(); }

GameObject* Cardboard::Unpack() {
    if (spawned) return nullptr;
    // Set before anything is spawned, so a second collision cannot produce a second item.
    spawned = true;

    if (AudioManager::Instance) AudioManager::Instance->PlaySound(AudioManager::Instance->dropbox, 0.25f, 0);

    TemplateLibrary& templates = engine().templates();
    const Vec3 here = transform().position();
    GameObject* item = nullptr;
    if (Spawnitem) {
        item = &templates.spawn(scene(), *Spawnitem, here, Quat::identity());
        // A small hop out of the box.
        if (auto* body = item->getComponent<Rigidbody>())
            body->addForce(Vec3::up() * static_cast<float>(engine().time().fixedDeltaTime) * 500.0f * 5.0f);

        if (auto* name = item->getComponent<ItemName>()) {
            name->_secondHand = secondHand;
            // A second-hand item keeps the stars of its kind; a new one gets the shop's.
            if (!secondHand) name->starPoint = starValue;
            // Saved only after the mark and the stars are in place, so SaveMyItem is handed a
            // filled-in ItemName.
            if (ItemSaverManager::Instance) name->mySaver = ItemSaverManager::Instance->SaveMyItem(name, item);
        }
        // A count of zero or less reaches the hooks as -1: 3 stays 3, 0 becomes -1.
        const int poster = posterCount > 0 ? posterCount : -1;
        engine().service<ItemHooks>().unpacked.run(ItemHooks::Event{*item, item->getComponent<ItemName>(), poster});
    }

    if (ItemMove::Instance && ItemMove::Instance->smokeFx)
        templates.spawn(scene(), *ItemMove::Instance->smokeFx, here, Quat::identity());
    // Outside a frame the box goes at once, so everything about it is settled first.
    destroyedTime = true;
    templates.despawn(gameObject());
    return item;
}

void Cardboard::update() {
    // Acts only on a box that has unpacked and is still active, so a despawn that already took
    // effect is not requested again.
    if (spawned && destroyedTime && gameObject().activeInHierarchy() && !gameObject().destroyed())
        engine().templates().despawn(gameObject());
}

} // namespace bl
