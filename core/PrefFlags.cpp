/*
 * Joins reading a marker from the store with the matching threshold test, so callers name a key
 * and never compare raw ints.
 */
#include "core/PrefFlags.h"

#include "core/PrefKeys.h"
#include "platform/store/PrefStore.h"

namespace bl {

bool PrefFlags::flag(const PrefStore& store, std::string_view key) { return isYes(store.getInt(key)); }

void PrefFlags::setFlag(PrefStore& store, std::string_view key) { store.setInt(key, yes); }

bool PrefFlags::slotIsSaved(const PrefStore& store, std::string_view slotName) {
    return isSlotSaved(store.getInt(PrefKeys::slotKey(slotName, PrefKeys::slotBool)));
}

// This and the next test read the same key: 20 satisfies both, while 50 counts as started but not
// as continued.
bool PrefFlags::gameIsContinued(const PrefStore& store) { return isContinued(store.getInt(PrefKeys::gamestart)); }

bool PrefFlags::gameWasStarted(const PrefStore& store) { return anyGameStarted(store.getInt(PrefKeys::gamestart)); }

} // namespace bl
