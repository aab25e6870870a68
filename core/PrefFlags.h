#pragma once
#include <string_view>

namespace bl {

class PrefStore;

// How the game encodes yes/no flags, saved-slot markers and the game-start marker as ints. The
// thresholds are generous on reading (anything above 5 is yes) so a stray small value never turns a
// purchase on.
class PrefFlags {
public:
    // Yes/no flags: written as 50 for yes, never written for no.
    static constexpr int yes = 50;
    static constexpr bool isYes(int stored) { return stored > 5; }

    // Saved-slot markers ("<slot>bool"): 20 while the slot holds a record, 0 once freed.
    static constexpr int slotSaved = 20;
    static constexpr int slotFreed = 0;
    static constexpr bool isSlotSaved(int stored) { return stored >= 6; }

    // The game-start marker "gamestart".
    static constexpr int gameNeverStarted = 0; // missing: no game on this device yet
    static constexpr int gameStartedNew = 50;  // a new game was begun: saved records are not loaded
    static constexpr int gameContinued = 20;   // the player continued: saved records are loaded
    // Loading saved records, the rating and the unlocks: only a continued game.
    static constexpr bool isContinued(int stored) { return stored == gameContinued; }
    // The menu's continue button: any game was ever started.
    static constexpr bool anyGameStarted(int stored) { return stored > 5; }

    // Reads and writes a yes/no flag in the store.
    static bool flag(const PrefStore& store, std::string_view key);
    static void setFlag(PrefStore& store, std::string_view key);
    // Reads the marker of a saved slot.
    static bool slotIsSaved(const PrefStore& store, std::string_view slotName);
    // Reads "gamestart".
    static bool gameIsContinued(const PrefStore& store);
    static bool gameWasStarted(const PrefStore& store);
};

} // namespace bl
