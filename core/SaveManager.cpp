#include "core/SaveManager.h"

#include "core/PrefKeys.h"
#include "core/SaveSequence.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(SaveManager)

void SaveManager::describe(TypeBuilder<SaveManager>& t) {
    t.field("myPoster", &SaveManager::myPoster);
    t.field("loadPermit", &SaveManager::loadPermit);
    t.operation("Init", &SaveManager::Init);
    t.operation("closeloadpermit", &SaveManager::closeloadpermit);
}

void SaveManager::awake() {
    Instance = this;
    loadPermit = true;
    // Every manager registers itself at creation; the load waits until all of them have.
    invoke("Init", initDelay);
}

SaveManager::~SaveManager() {
    if (Instance == this) Instance = nullptr;
}

void SaveManager::Init() {
    if (engine().prefs().getInt(PrefKeys::gamestart) != 20) {
        loadPermit = false;
        return;
    }
    // The saved records come back in the sequence's order; restored items then get time to settle.
    engine().service<SaveSequence>().load.run();
    if (myPoster) myPoster->setActive(false);
    invoke("closeloadpermit", settleTime);
}

void SaveManager::closeloadpermit() { loadPermit = false; }

} // namespace bl
