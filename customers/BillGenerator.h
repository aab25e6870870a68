#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class AudioSource;
class BillSaveManager;
class BillSaver;
class GameObject;
class PayBill;
class Template;

// Adds bills to the bills window of the cafe computer, and tells the player a new one came.
class BillGenerator : public Component {
    BL_COMPONENT(BillGenerator)
public:
    static inline BillGenerator* Instance = nullptr;

    const Template* bill = nullptr; // one bill entry
    Ref<GameObject> spawnPos;       // the window's list
    Ref<GameObject> notification;   // the badge on the bills icon
    Ref<AudioSource> notificationSource;
    Ref<BillSaveManager> billsaveManager;

    // A new bill of `amount` whole units named `name`, at the end of the list, in the next save slot.
    void Generate(int amount, std::string name);
    // A saved bill back in the list with its days waited, in the slot it was saved in.
    PayBill* GenerateSavedBill(int amount, std::string name, int waitingTime, BillSaver* slot);

    void awake() override;
    ~BillGenerator() override;

private:
    // The entry in the list with its labels written, the badge lit and the sound played.
    PayBill* spawnEntry(int amount, std::string name);
};

} // namespace bl
