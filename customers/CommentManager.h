#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class AudioSource;
class GameObject;
class NotificationBadge;
class StoreStars;

// Posts the customers' written reviews into the reviews window: one of its own review families on
// request, or a text and score that the caller chose.
class CommentManager : public Component {
    BL_COMPONENT(CommentManager)
public:
    static inline CommentManager* Instance = nullptr;

    std::string comment;              // the template of one review entry
    Ref<GameObject> commentSpawnParent; // the list's container
    Ref<StoreStars> storeStars;
    Ref<NotificationBadge> notification; // the new-review badge
    Ref<AudioSource> notificationSource;

    // Posts one review with this text and score, newest first.
    void GenerateComment(std::string text, float stars);

    void HighHappiniesComment();
    void MiddleHappiniesComment();
    void LowHappiniesComment();
    void PcGameComment();
    void XXXComment();
    void ArcadeMachineComment();
    void TableBrokenComment();
    void BeggarComment();
    void HighPriceComment(std::string productName);

    void awake() override;
    ~CommentManager() override;
};

} // namespace bl
