/*
 * Returns the stored language code as it stands, without checking it against the nine.
 */
#include "core/Language.h"

#include "core/PrefKeys.h"
#include "platform/store/PrefStore.h"

namespace bl {

std::string Language::current(const PrefStore& store) { return store.getString(PrefKeys::language); }

} // namespace bl
