/*
 * Turns the object about the vertical axis to face the first object tagged "Player", which awake
 * looks up; with none found, or once it is destroyed, the rotation stays as it is.
 */
#include "player/LookPlayer.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(LookPlayer)

void LookPlayer::describe(TypeBuilder<LookPlayer>& t) { t.field("player", &LookPlayer::player); }

void LookPlayer::awake() {
    if (auto tagged = scene().findWithTag("Player"); !tagged.empty()) player = tagged.front();
}

void LookPlayer::update() {
    if (!player || player->destroyed()) return;
    const Vec3 at = player->transform().position();
    const Vec3 own = transform().position();
    // Straight above or below, the flat offset gives no direction to face.
    if (Vec3{at.x - own.x, 0, at.z - own.z}.sqrLength() < 1e-8f) return;
    transform().lookAt({at.x, own.y, at.z});
}

} // namespace bl
