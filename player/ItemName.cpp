#include "player/ItemName.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ItemSaver.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"
#include "player/HeadLookSender.h"
#include "player/ItemMove.h"
#include "player/Outline.h"
#include "player/PlayerRaycast.h"
#include "player/SetSpecialSpawnPoint.h"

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
    t.field("outline", &ItemName::outline);
    t.field("playerRay", &ItemName::playerRay);
    t.field("moveableSetTrue", &ItemName::moveableSetTrue);
    t.field("moveable2", &ItemName::moveable2);
    t.field("mySaver", &ItemName::mySaver);
    t.field("_secondHand", &ItemName::_secondHand);
    t.field("frontEulerAngles", &ItemName::frontEulerAngles);
    t.field("backEulerAngles", &ItemName::backEulerAngles);
    t.field("rightEulerAngles", &ItemName::rightEulerAngles);
    t.field("leftEulerAngles", &ItemName::leftEulerAngles);
    t.field("specialPos", &ItemName::specialPos);
    t.field("specialSpawnPoint", &ItemName::specialSpawnPoint);
    t.field("throwwed", &ItemName::throwwed);
    t.field("mySource", &ItemName::mySource);
    t.operation("FastMoveable2Falser", &ItemName::FastMoveable2Falser);
}

namespace {

// Hands the item the object the interaction ray struck this frame (none when it struck nothing). The
// ray records its hit as a RaycastHit or an optional one; until it records one at all, nothing tells
// where it looks, and the outline is left to the ray.
template <class Ray> void followRay(ItemName& item, const Ray* ray) {
    if (!ray) {
        item.outlineFollowsRay(nullptr);
    } else if constexpr (requires { ray->hit.object; }) {
        item.outlineFollowsRay(ray->hit.object);
    } else if constexpr (requires { ray->hit->object; }) {
        item.outlineFollowsRay(ray->hit ? ray->hit->object : nullptr);
    }
}

float degreesBetween(Vec3 a, Vec3 b) {
    const Vec3 na = a.normalized(), nb = b.normalized();
    if (na.sqrLength() == 0 || nb.sqrLength() == 0) return 0;
    const float cosine = std::clamp(Vec3::dot(na, nb), -1.0f, 1.0f);
    return std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

void ItemName::awake() {
    if (!outline) outline = getComponent<Outline>();
}

void ItemName::start() {
    // Scene-wide lookups wait for start, when every object of the scene has woken. The catalogue's
    // manager already knows the ray, which spares hundreds of loaded items a walk over the scene.
    if (!playerRay && ItemMove::Instance) playerRay = ItemMove::Instance->playerRay;
    if (!playerRay) playerRay = scene().findComponent<PlayerRaycast>();
    if (useRotationClips && !angleTarget)
        if (auto* head = scene().findComponent<HeadLookSender>()) angleTarget = &head->gameObject();
}

void ItemName::update() {
    if (useRotationClips && angleTarget)
        angle = degreesBetween(transform().forward(), angleTarget->transform().position() - transform().position());

    followRay(*this, playerRay.get());

    if (moveable && !moveableSetTrue) {
        moveableSetTrue = true;
        moveable2 = true;
        if (clearing_) stopRoutine(clearing_);
        clearing_ = 0;
    } else if (!moveable && moveableSetTrue) {
        moveableSetTrue = false;
        if (clearing_) stopRoutine(clearing_);
        clearing_ = startRoutine(clearMoveable2Later());
    }
}

void ItemName::outlineFollowsRay(const GameObject* rayTarget) {
    if (!outline) return;
    if (!rayTarget || rayTarget->name() != gameObject().name()) outline->setEnabled(false);
}

Routine ItemName::clearMoveable2Later() {
    co_await waitSeconds(1.0);
    moveable2 = false;
    clearing_ = 0;
}

void ItemName::FastMoveable2Falser() { moveable2 = false; }

void ItemName::onCollisionEnter(const Collision& collision) {
    // A thrown item knocks on whatever it lands on; one just set down stays quiet for its first second.
    if (collision.otherTag == "Player" || !gameObject().compareTag("obj") || !throwwed || moveable2) return;
    if (SetSpecialSpawnPoint::Instance) SetSpecialSpawnPoint::Instance->DropSFX(mySource);
}

} // namespace bl
