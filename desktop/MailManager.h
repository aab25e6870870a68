#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;
class GameObject;
class Template;

// The desktop's mail inbox. Any part of the game posts a mail through Instance; the newest mail is
// always the first entry of the list, and the badge on the mail icon lights up until the window is
// opened.
class MailManager : public Component {
    BL_COMPONENT(MailManager)
public:
    // The one inbox of the game scene; set when it wakes.
    inline static MailManager* Instance = nullptr;

    const Template* mail = nullptr;          // one inbox entry
    Ref<GameObject> messageSpawnParent; // the list inside the mail window
    Ref<GameObject> notification;       // the badge on the mail icon
    Ref<AudioSource> notificationSource;

    MailManager() = default;
    // A manager that outlives its scene would leave Instance dangling, so it lets go of it.
    ~MailManager() override;

    void awake() override;

    // Adds a mail with the sender and text as given (the caller chose their language).
    void GenerateMessage(std::string sender, std::string content);
};

} // namespace bl
