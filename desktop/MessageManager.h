#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;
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

    // Lists the order of `customer` at `tableName` (texts as given) with the picture of `itemName`.
    // Returns the new entry, which the customer keeps to strike it through once served; none when
    // there is no template or list.
    Message* GenerateMessage(std::string tableName, std::string text, std::string itemName, GameObject* customer);

    // The entry's picture for an ordered item's name; empty for a name it does not know.
    static std::string pictureFor(const Message& entry, std::string_view itemName);

    void awake() override;
    ~MessageManager() override;
};

} // namespace bl
