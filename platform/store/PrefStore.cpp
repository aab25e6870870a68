#include "platform/store/PrefStore.h"

namespace bl {

// A store without a file has nothing that can fail to persist.
std::string PrefStore::lastError() const { return {}; }
void PrefStore::clearError() {}

} // namespace bl
