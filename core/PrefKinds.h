#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/PrefStore.h"

namespace bl {

// The kind each whole key of the game holds. The file store refuses a file in which one of them is
// stored as another kind, rather than reading it as 0 and writing over it.
class PrefKinds {
public:
    // The kind of a key of PrefKeys::wholeKeys; none for any other key (saved records and the keys
    // named on scene objects).
    static std::optional<PrefStore::Kind> expected(std::string_view key);

    // Sets every known float key that holds NaN or an infinity to 0, which is what a missing key
    // reads as. Gives one line per key it set, to be told at start-up.
    static std::vector<std::string> repair(PrefStore& store);
};

} // namespace bl
