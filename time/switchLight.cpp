/*
 * Both public calls go through set, which changes the lamp, the animator's flag and isOpen
 * together and then plays the switch sound. The light switch handler reads isOpen to choose the
 * next call.
 */
#include "time/switchLight.h"

#include "frontend/AudioManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {
constexpr float kSwitchVolume = 0.7f;
}

BL_DEFINE_TYPE(switchLight)

void switchLight::describe(TypeBuilder<switchLight>& t) {
    t.field("_light", &switchLight::_light);
    t.field("_anim", &switchLight::_anim);
    t.field("isOpen", &switchLight::isOpen);
    t.operation("OpenLight", &switchLight::OpenLight);
    t.operation("CloseLight", &switchLight::CloseLight);
}

void switchLight::OpenLight() { set(true); }

void switchLight::CloseLight() { set(false); }

void switchLight::set(bool on) {
    if (_light) _light->setActive(on);
    if (_anim) _anim->setBool("open", on);
    // Changes even when no lamp or animator is set, so the next use still goes the other way.
    isOpen = on;
    if (AudioManager::Instance)
        AudioManager::Instance->PlaySound(AudioManager::Instance->switchLight, kSwitchVolume, 0.0f);
}

} // namespace bl
