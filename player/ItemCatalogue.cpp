#include "player/ItemCatalogue.h"

#include <array>

namespace bl {

namespace {

constexpr std::array<ItemCatalogue::Entry, 81> kEntries{{
    {"case1", "case1", "case", "case1SpawnPoint"},
    {"case2", "case2", "case", "case1SpawnPoint"},
    {"case3", "case3", "case", "case1SpawnPoint"},
    {"case4", "case4", "case", "case1SpawnPoint"},
    {"case5", "case5", "case", "case1SpawnPoint"},
    {"case6", "case6", "case", "case1SpawnPoint"},
    {"table1", "table1", "table", "table1SpawnPoint"},
    {"table2", "table2", "table", "table1SpawnPoint"},
    {"table3", "table3", "table", "table1SpawnPoint"},
    {"table4", "table4", "table", "table2SpawnPoint"},
    {"table5", "table5", "table", "table2SpawnPoint"},
    {"table6", "table6", "table", "table1SpawnPoint"},
    {"table7", "table7", "table", "table1SpawnPoint"},
    {"table8", "table8", "table", "table1SpawnPoint"},
    {"table9", "table9", "table", "table2SpawnPoint"},
    {"keyboard1", "keyboard1", "keyboard", "keyboardSpawnPoint"},
    {"keyboard2", "keyboard2", "keyboard", "keyboardSpawnPoint"},
    {"keyboard3", "keyboard3", "keyboard", "keyboardSpawnPoint"},
    {"keyboard4", "keyboard4", "keyboard", "keyboardSpawnPoint"},
    {"mouse1", "mouse1", "mouse", "mouseSpawnPoint"},
    {"mouse2", "mouse2", "mouse", "mouseSpawnPoint"},
    {"mouse3", "mouse3", "mouse", "mouseSpawnPoint"},
    {"mouse4", "mouse4", "mouse", "mouseSpawnPoint"},
    {"notebook1", "notebook1", "notebook", "notebookSpawnPoint"},
    {"notebook2", "notebook2", "notebook", "notebookSpawnPoint"},
    {"notebook3", "notebook3", "notebook", "notebookSpawnPoint"},
    {"notebook4", "notebook4", "notebook", "notebookSpawnPoint"},
    {"screen1", "screen1", "screen", "screenSpawnPoint"},
    {"screen2", "screen2", "screen", "screenSpawnPoint"},
    {"screen3", "screen3", "screen", "screenSpawnPoint"},
    {"screen4", "screen4", "screen", "screenSpawnPoint"},
    {"screen5", "screen5", "screen", "screenSpawnPoint"},
    {"screen6", "screen6", "screen", "screenSpawnPoint"},
    {"ac1", "ac1", "ac", "screenSpawnPoint"},
    {"ac2", "ac2", "ac", "screenSpawnPoint"},
    {"arcade1", "arcade1", "arcademachines", "arcadeSpawnPoint"},
    {"arcade2", "arcade2", "arcademachines", "arcadeSpawnPoint"},
    {"arcade3", "arcade3", "arcademachines", "arcadeSpawnPoint"},
    {"arcade4", "arcade4", "arcademachines", "arcadeSpawnPoint"},
    {"arcade5", "arcade5", "arcademachines", "arcadeSpawnPoint"},
    {"arcade6", "arcade6", "arcademachines", "arcadeSpawnPoint"},
    {"arcade7", "arcade7", "arcademachines", "arcadeSpawnPoint"},
    {"arcade8", "arcade8", "arcademachines", "arcadeSpawnPoint"},
    {"chair1", "chair1", "chair", "chairSpawnPoint"},
    {"chair2", "chair2", "chair", "chairSpawnPoint"},
    {"chair3", "chair3", "chair", "chairSpawnPoint"},
    {"chair4", "chair4", "chair", "chairSpawnPoint2"},
    {"chair5", "chair5", "chair", "chairSpawnPoint"},
    {"chair6", "chair6", "chair", "chairSpawnPoint2"},
    {"chair7", "chair7", "chair", "chairSpawnPoint2"},
    {"chair8", "chair8", "chair", "chairSpawnPoint"},
    {"fan1", "fan1", "fan", "fanSpawnPoint"},
    {"fan2", "fan2", "fan", "fanSpawnPoint"},
    {"cfan1", "cfan1", "cfan", "ceilingFanSpawnPoint"},
    {"cfan2", "cfan2", "cfan", "ceilingFanSpawnPoint"},
    {"cfan3", "cfan3", "cfan", "ceilingFanSpawnPoint"},
    {"gameconsole1", "gameconsole1", "gameconsole", "gameconsoleSpawnPoint"},
    {"gameconsole2", "gameconsole2", "gameconsole", "gameconsoleSpawnPoint"},
    {"gameconsole3", "gameconsole3", "gameconsole", "gameconsoleSpawnPoint"},
    {"gameconsole4", "gameconsole4", "gameconsole", "gameconsoleSpawnPoint"},
    {"controller1", "controller1", "dualshock", "controllerSpawnPoint"},
    {"controller2", "controller2", "dualshock", "controllerSpawnPoint"},
    {"tv1", "tv1", "tv", "tvSpawnPoint"},
    {"tv2", "tv2", "tv", "tvSpawnPoint"},
    {"tv3", "tv3", "tv", "tvSpawnPoint"},
    {"tv4", "tv4", "tv", "tvSpawnPoint"},
    {"tv5", "tv5", "tv", "tvSpawnPoint"},
    {"headset1", "headset1", "headset", "headsetSpawnPoint"},
    {"headset2", "headset2", "headset", "headsetSpawnPoint"},
    {"headset3", "headset3", "headset", "headsetSpawnPoint"},
    {"headset4", "headset4", "headset", "headsetSpawnPoint"},
    {"headset5", "headset5", "headset", "headsetSpawnPoint"},
    {"waterbootle", "foodBottleWater", "food", "foodSetSpawnPoint"},
    {"cola", "foodCola", "food", "foodSetSpawnPoint"},
    {"hotdog", "foodHotDog", "food", "foodSetSpawnPoint"},
    {"hamburger", "foodHamburger", "food", "foodSetSpawnPoint"},
    {"energy", "foodEnergy", "food", "foodSetSpawnPoint"},
    {"chocolate", "foodChocolate", "food", "foodSetSpawnPoint"},
    {"poster", "poster", "poster", "posterSetSpawnPoint"},
    {"tvtable", "tvTable", "tvtable", "tvTableSetSpawnPoint"},
    {"miner", "btcMiner", "miner", "minerSetSpawnPoint"},
}};

} // namespace

std::span<const ItemCatalogue::Entry> ItemCatalogue::entries() { return kEntries; }

const ItemCatalogue::Entry* ItemCatalogue::find(std::string_view id) {
    for (const auto& e : kEntries)
        if (e.id == id) return &e;
    return nullptr;
}

} // namespace bl
