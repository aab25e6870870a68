#include "customers/Civil.h"

#include "customers/CustomerEmoji.h"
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
    t.operation("OrderDelivered", &Civil::OrderDelivered);
}

void Civil::OrderDelivered(std::string itemName, float price) {
    happynies += static_cast<float>(engine().random().rangeInclusive(0, 9));
    if (myMessage) myMessage->LineOn();
    static constexpr const char* foods[] = {"chocolate", "cola", "energy", "waterbootle", "hotdog", "hamburger"};
    for (const char* food : foods) {
        if (itemName != food) continue;
        payedPrice += price;
        if (AudioManager::Instance) AudioManager::Instance->PlaySound(AudioManager::Instance->cashRegister, 0.3f, 0);
        return;
    }
}

} // namespace bl
