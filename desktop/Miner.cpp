/*
 * Switches a mining device between running and stopped, keeping its two signs, its sound source
 * and minerIsOpen in step. Neither method tests minerIsReady, so that check belongs to the caller.
 */
#include "desktop/Miner.h"

#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Miner)

void Miner::describe(TypeBuilder<Miner>& t) {
    t.field("upMiner", &Miner::upMiner);
    t.field("minerSource", &Miner::minerSource);
    t.field("minerOnTxt", &Miner::minerOnTxt);
    t.field("minerOffTxt", &Miner::minerOffTxt);
    t.field("minerIsOpen", &Miner::minerIsOpen);
    t.field("minerIsReady", &Miner::minerIsReady);
    t.operation("StartMine", &Miner::StartMine);
    t.operation("CloseMine", &Miner::CloseMine);
}

namespace {
// Lets a device lack either sign.
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void Miner::StartMine() {
    show(minerOnTxt, true);
    show(minerOffTxt, false);
    if (minerSource) minerSource->setEnabled(true);
    minerIsOpen = true;
    // The source is enabled before the start sound is played on it; without an AudioManager the
    // device starts all the same, just without that sound.
    if (minerSource && AudioManager::Instance) minerSource->playOneShot(AudioManager::Instance->bitcoinStart, 1.0f);
}

void Miner::CloseMine() {
    show(minerOffTxt, true);
    show(minerOnTxt, false);
    if (minerSource) minerSource->setEnabled(false);
    minerIsOpen = false;
}

} // namespace bl
