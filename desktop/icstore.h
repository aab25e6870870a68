#pragma once
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Button;
class GameObject;
class Label;

// The building-upgrade window: rents the kitchen and the six further rooms. The kitchen and room 1
// can be rented from the start, each further room once the one before it is rented. Renting opens
// the room's lock in the world (its DangerLock) for good and keeps the room's key at 50.
class icstore : public Component {
    BL_COMPONENT(icstore)
public:
    inline static icstore* Instance = nullptr;
    static constexpr int kRented = 50;
    static constexpr int kRoomCount = 7; // the kitchen, then rooms 1 to 6

    Ref<GameObject> firstLock, secondLock, thirdLock, fourthLock, fivethLock, sixLock, kitchenLock;
    Ref<Button> btn_firstLock, btn_secondLock, btn_thirdLock, btn_fourthLock, btn_fivethLock, btn_sixLock,
        btn_Kitchen;
    Ref<GameObject> buildingDevPanel;
    Ref<Label> moneyTxt;
    Ref<GameObject> tick1, tick2, tick3, tick4, tick5, tick6, tickKitchen;
    Ref<GameObject> lock2, lock3, lock4, lock5, lock6;
    Ref<GameObject> dangersfx1, dangersfx2, dangersfx3, dangersfx4, dangersfx5, dangersfx6, dangerSfxKitchen;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void update() override;

    void BuyKitchenLock();
    void BuyFIRSTLOCK();
    void BuySECONDLOCK();
    void BuyTHIRDLOCK();
    void BuyFOURTHLOCK();
    void BuyFIVETHLOCK();
    void BuySIXTHLOCK();
    void BuildingDevPanel();
    void Load();
    void LoadicStore();

    // Row 0 is the kitchen, rows 1 to 6 the rooms: its price, its store key, whether it is rented.
    static float priceOf(int row);
    static std::string_view keyOf(int row);
    bool rented(int row) const;

private:
    struct Row;
    Row row(int index);
    void buy(int index);
    void open(const Row& r);
    void hideWindow();
};

} // namespace bl
