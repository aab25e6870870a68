#include "player/ItemMove.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"
#include "player/Cardboard.h"
#include "player/ItemCatalogue.h"
#include "player/ItemHooks.h"
#include "player/ItemName.h"
#include "player/PlayerRaycast.h"

namespace bl {

BL_DEFINE_TYPE(ItemMove)

const std::array<ItemMove::TemplateField, 81>& ItemMove::templateFields() {
    static const std::array<TemplateField, 81> fields{{
    {"case1", &ItemMove::case1},
    {"case2", &ItemMove::case2},
    {"case3", &ItemMove::case3},
    {"case4", &ItemMove::case4},
    {"case5", &ItemMove::case5},
    {"case6", &ItemMove::case6},
    {"table1", &ItemMove::table1},
    {"table2", &ItemMove::table2},
    {"table3", &ItemMove::table3},
    {"table4", &ItemMove::table4},
    {"table5", &ItemMove::table5},
    {"table6", &ItemMove::table6},
    {"table7", &ItemMove::table7},
    {"table8", &ItemMove::table8},
    {"table9", &ItemMove::table9},
    {"keyboard1", &ItemMove::keyboard1},
    {"keyboard2", &ItemMove::keyboard2},
    {"keyboard3", &ItemMove::keyboard3},
    {"keyboard4", &ItemMove::keyboard4},
    {"mouse1", &ItemMove::mouse1},
    {"mouse2", &ItemMove::mouse2},
    {"mouse3", &ItemMove::mouse3},
    {"mouse4", &ItemMove::mouse4},
    {"notebook1", &ItemMove::notebook1},
    {"notebook2", &ItemMove::notebook2},
    {"notebook3", &ItemMove::notebook3},
    {"notebook4", &ItemMove::notebook4},
    {"screen1", &ItemMove::screen1},
    {"screen2", &ItemMove::screen2},
    {"screen3", &ItemMove::screen3},
    {"screen4", &ItemMove::screen4},
    {"screen5", &ItemMove::screen5},
    {"screen6", &ItemMove::screen6},
    {"ac1", &ItemMove::ac1},
    {"ac2", &ItemMove::ac2},
    {"arcade1", &ItemMove::arcade1},
    {"arcade2", &ItemMove::arcade2},
    {"arcade3", &ItemMove::arcade3},
    {"arcade4", &ItemMove::arcade4},
    {"arcade5", &ItemMove::arcade5},
    {"arcade6", &ItemMove::arcade6},
    {"arcade7", &ItemMove::arcade7},
    {"arcade8", &ItemMove::arcade8},
    {"chair1", &ItemMove::chair1},
    {"chair2", &ItemMove::chair2},
    {"chair3", &ItemMove::chair3},
    {"chair4", &ItemMove::chair4},
    {"chair5", &ItemMove::chair5},
    {"chair6", &ItemMove::chair6},
    {"chair7", &ItemMove::chair7},
    {"chair8", &ItemMove::chair8},
    {"fan1", &ItemMove::fan1},
    {"fan2", &ItemMove::fan2},
    {"cfan1", &ItemMove::cfan1},
    {"cfan2", &ItemMove::cfan2},
    {"cfan3", &ItemMove::cfan3},
    {"gameconsole1", &ItemMove::gameconsole1},
    {"gameconsole2", &ItemMove::gameconsole2},
    {"gameconsole3", &ItemMove::gameconsole3},
    {"gameconsole4", &ItemMove::gameconsole4},
    {"controller1", &ItemMove::controller1},
    {"controller2", &ItemMove::controller2},
    {"tv1", &ItemMove::tv1},
    {"tv2", &ItemMove::tv2},
    {"tv3", &ItemMove::tv3},
    {"tv4", &ItemMove::tv4},
    {"tv5", &ItemMove::tv5},
    {"headset1", &ItemMove::headset1},
    {"headset2", &ItemMove::headset2},
    {"headset3", &ItemMove::headset3},
    {"headset4", &ItemMove::headset4},
    {"headset5", &ItemMove::headset5},
    {"foodBottleWater", &ItemMove::foodBottleWater},
    {"foodCola", &ItemMove::foodCola},
    {"foodHotDog", &ItemMove::foodHotDog},
    {"foodHamburger", &ItemMove::foodHamburger},
    {"foodEnergy", &ItemMove::foodEnergy},
    {"foodChocolate", &ItemMove::foodChocolate},
    {"poster", &ItemMove::poster},
    {"tvTable", &ItemMove::tvTable},
    {"btcMiner", &ItemMove::btcMiner},
    }};
    return fields;
}

void ItemMove::describe(TypeBuilder<ItemMove>& t) {
    t.field("smokeFx", &ItemMove::smokeFx);
    t.field("itemMoved", &ItemMove::itemMoved);
    t.field("playerRay", &ItemMove::playerRay);
    t.field("savedSpawnItem", &ItemMove::savedSpawnItem);
    for (const auto& [name, member] : templateFields()) t.field(name.data(), member);
    t.operation("SendItemTrueCardboard", &ItemMove::SendItemTrueCardboard);
    t.operation("SpawnSavedItem", &ItemMove::SpawnSavedItem);
}

void ItemMove::awake() { Instance = this; }

ItemMove::~ItemMove() {
    if (Instance == this) Instance = nullptr;
}

const Template* ItemMove::templateOf(std::string_view itemID) const {
    const ItemCatalogue::Entry* entry = ItemCatalogue::find(itemID);
    if (!entry) return nullptr;
    for (const auto& [name, member] : templateFields())
        if (name == entry->templateField) return this->*member;
    return nullptr;
}

void ItemMove::SendItemTrueCardboard(std::string itemID, Cardboard* box, float starValue, int posterCount,
                                     bool secondHand) {
    if (!box) return;
    box->Spawnitem = templateOf(itemID);
    if (!box->Spawnitem) engine().log().warning("no item template for '" + itemID + "': the box unpacks empty");
    box->posterCount = itemID == "poster" ? posterCount : 0;
    box->starValue = starValue;
    box->secondHand = secondHand;
}

GameObject* ItemMove::SpawnSavedItem(std::string itemID, float x, float y, float z, float eulerX, float eulerY,
                                     float eulerZ, int posterNumber) {
    savedSpawnItem = templateOf(itemID);
    if (!savedSpawnItem) {
        engine().log().warning("no item template for saved item '" + itemID + "'");
        return nullptr;
    }
    GameObject& item = engine().templates().spawn(scene(), *savedSpawnItem, Vec3{x, y, z}, Quat::identity());
    item.transform().setEulerAngles(Vec3{eulerX, eulerY, eulerZ});

    // The devices, screens and posters of other folders come back to life through the item hooks.
    engine().service<ItemHooks>().restored.run(ItemHooks::Event{item, item.getComponent<ItemName>(), posterNumber});
    return &item;
}

} // namespace bl
