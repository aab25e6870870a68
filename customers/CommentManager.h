#pragma once
#include <functional>
#include <string>

#include "customers/ReviewFamily.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class AudioSource;
class GameObject;
class NotificationBadge;
class StoreStars;
class Template;

// Posts the customers' written reviews into the reviews window: one of its own review families on
// request, or a text and score that the caller chose.
//
// A family request draws the text number, picks that text in the player's language and draws its
// score from the text's range in that language; with a language that is none of the nine nothing
// is posted. Every draw is on the game's random stream.
class CommentManager : public Component {
    BL_COMPONENT(CommentManager)
public:
    static inline CommentManager* Instance = nullptr;

    const Template* comment = nullptr;  // the template of one review entry
    Ref<GameObject> commentSpawnParent; // the list's container
    Ref<StoreStars> storeStars;
    Ref<NotificationBadge> notification; // the new-review badge
    Ref<AudioSource> notificationSource;

    // The player's game licences. Nothing sells them yet, so it stays 0; the licences window keeps it
    // up to date once it exists. With more than five, no customer complains about the games.
    int ownedGamesCounter = 0;

    // How many customers are in the cafe; unset, the customer manager's count. The beggar review is
    // written only while it is above 0.
    std::function<int()> customersInCafe;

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

    // The reviews window was opened: the badge goes out.
    void PutOutNotification();

    void awake() override;
    ~CommentManager() override;

private:
    // Draws a text of the family and posts it.
    void post(const ReviewFamily& family);
    // Posts that text in the player's language with a score from its range; nothing without a language.
    void post(const ReviewFamily::Text& text);
    // After a happiness review: a customer who found few games may add that, six times in ten.
    void followUpOnGames();
    int customerCount() const;
};

} // namespace bl
