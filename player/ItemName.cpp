#include "player/ItemName.h"

#include "platform/AudioSource.h"
#include "platform/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ItemName)

void ItemName::describe(TypeBuilder<ItemName>& t) {
    t.field("itemName", &ItemName::itemName);
    t.field("itemID", &ItemName::itemID);
    t.field("itemGroup", &ItemName::itemGroup);
    t.field("moveable", &ItemName::moveable);
    t.field("taked", &ItemName::taked);
    t.field("quaternionX", &ItemName::quaternionX);
    t.field("quaternionY", &ItemName::quaternionY);
    t.field("quaternionZ", &ItemName::quaternionZ);
    t.field("qX", &ItemName::qX);
    t.field("qY", &ItemName::qY);
    t.field("Qz", &ItemName::Qz);
    t.field("requiredTag", &ItemName::requiredTag);
    t.field("requiredItemGroup", &ItemName::requiredItemGroup);
    t.field("requiredItemTag", &ItemName::requiredItemTag);
    t.field("starPoint", &ItemName::starPoint);
    t.field("isFood", &ItemName::isFood);
    t.field("rotateSpeed", &ItemName::rotateSpeed);
    t.field("useRotationClips", &ItemName::useRotationClips);
    t.field("maxClamps", &ItemName::maxClamps);
    t.field("angleTarget", &ItemName::angleTarget);
    t.field("angle", &ItemName::angle);
    t.field("isSmalable", &ItemName::isSmalable);
    t.field("smallCounter", &ItemName::smallCounter);
    t.field("verySmallCount", &ItemName::verySmallCount);
    t.field("originalScale", &ItemName::originalScale);
    t.field("itemPrices", &ItemName::itemPrices);
    t.field("videoClip", &ItemName::videoClip);
    t.field("posterCount", &ItemName::posterCount);
    t.field("moveableSetTrue", &ItemName::moveableSetTrue);
    t.field("moveable2", &ItemName::moveable2);
    t.field("_secondHand", &ItemName::_secondHand);
    t.field("frontEulerAngles", &ItemName::frontEulerAngles);
    t.field("backEulerAngles", &ItemName::backEulerAngles);
    t.field("rightEulerAngles", &ItemName::rightEulerAngles);
    t.field("leftEulerAngles", &ItemName::leftEulerAngles);
    t.field("specialPos", &ItemName::specialPos);
    t.field("specialSpawnPoint", &ItemName::specialSpawnPoint);
    t.field("throwwed", &ItemName::throwwed);
    t.field("mySource", &ItemName::mySource);
}

} // namespace bl
