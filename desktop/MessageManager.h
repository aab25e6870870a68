#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;
class Civil;
class GameObject;
class Message;
class Template;

// The desktop's order messages: one entry per food or drink order, newest first. The badge on the
// messages icon lights up with each order until the window is opened.
class MessageManager : public Component {
    BL_COMPONENT(MessageManager)
public:
    static inline MessageManager* Instance = nullptr;

    const Template* message = nullptr;        // one entry
    Ref<GameObject> messageSpawnParent; // the list inside the messages window
    Ref<GameObject> notification;       // the badge on the messages icon
    Ref<AudioSource> notificationSource;

    // Lists the order of `customer` at `tableName` (texts as given) with the picture of `itemName`,
    // and hands the entry to the customer so that it can strike it through once served.
    void GenerateMessage(std::string tableName, std::string text, std::string itemName, Civil* customer);

    // The entry's picture for an ordered item's name; empty for a name it does not know.
    static std::string pictureFor(const Message& entry, std::string_view itemName);

    void awake() override;
    ~MessageManager() override;
};

} // namespace bl
