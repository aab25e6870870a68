#include "customers/Civil.h"

#include "desktop/Message.h"
#include "frontend/AudioManager.h"
#include "platform/scene/Engine.h"
#include "platform/time/Random.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Civil)

void Civil::describe(TypeBuilder<Civil>& t) {
    t.field("speed", &Civil::speed);
    t.field("walkSpeed", &Civil::walkSpeed);
    t.field("stopSpeed", &Civil::stopSpeed);
    t.field("isFemale", &Civil::isFemale);
    t.field("dead", &Civil::dead);
    t.field("guilty", &Civil::guilty);
    t.field("noPayEscape", &Civil::noPayEscape);
    t.field("payeable", &Civil::payeable);
    t.field("payedPrice", &Civil::payedPrice);
    t.field("happynies", &Civil::happynies);
    t.field("sitTimer", &Civil::sitTimer);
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
