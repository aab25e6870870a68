#include "platform/store/PrefStore.h"

namespace bl {

// A store without a file has nothing that can fail to persist.
std::string PrefStore::lastError() const { return {}; }
void PrefStore::clearError() {}

std::optional<PrefStore::Kind> PrefStore::kindOf(std::string_view) const { return std::nullopt; }

std::string_view PrefStore::kindName(Kind kind) {
    switch (kind) {
    case Kind::Int: return "int";
    case Kind::Float: return "float";
    case Kind::String: return "string";
    }
    return "?";
}

} // namespace bl
