#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class AudioSource;
class GameObject;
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

    // A new bill of `amount` whole units named `name`, at the end of the list.
    void Generate(int amount, std::string name);

    void awake() override;
    ~BillGenerator() override;
};

} // namespace bl
