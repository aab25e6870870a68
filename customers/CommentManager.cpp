/*
 * Turns events in the cafe into entries of the reviews list. The event methods choose a review
 * family, the two post overloads narrow it to one text with its wording and a score, and
 * GenerateComment builds the entry, feeds the store's stars and signals the player. A caller with
 * its own text enters at GenerateComment and skips the draws. Instance is set in awake, so other
 * code has to test it before use.
 */
#include "customers/CommentManager.h"

#include "core/Language.h"
#include "customers/Comment.h"
#include "customers/CustomerManager.h"
#include "customers/StoreStars.h"
#include "desktop/NotificationBadge.h"
#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Random.h"
#include "platform/ui/TextCatalog.h"

namespace bl {

BL_DEFINE_TYPE(CommentManager)

void CommentManager::describe(TypeBuilder<CommentManager>& t) {
    t.field("comment", &CommentManager::comment);
    t.field("commentSpawnParent", &CommentManager::commentSpawnParent);
    t.field("storeStars", &CommentManager::storeStars);
    t.field("notification", &CommentManager::notification);
    t.field("notificationSource", &CommentManager::notificationSource);
    t.field("ownedGamesCounter", &CommentManager::ownedGamesCounter);
    t.operation("GenerateComment", &CommentManager::GenerateComment);
    t.operation("HighHappiniesComment", &CommentManager::HighHappiniesComment);
    t.operation("MiddleHappiniesComment", &CommentManager::MiddleHappiniesComment);
    t.operation("LowHappiniesComment", &CommentManager::LowHappiniesComment);
    t.operation("PcGameComment", &CommentManager::PcGameComment);
    t.operation("XXXComment", &CommentManager::XXXComment);
    t.operation("ArcadeMachineComment", &CommentManager::ArcadeMachineComment);
    t.operation("TableBrokenComment", &CommentManager::TableBrokenComment);
    t.operation("BeggarComment", &CommentManager::BeggarComment);
    t.operation("HighPriceComment", &CommentManager::HighPriceComment);
    t.operation("PutOutNotification", &CommentManager::PutOutNotification);
}

void CommentManager::awake() { Instance = this; }

CommentManager::~CommentManager() {
    // A manager that woke later has taken Instance over, and destroying the older one must not
    // clear it.
    if (Instance == this) Instance = nullptr;
}

// Stars, badge and sound are each skipped on their own when their reference is unset. Without a
// template or a list the method stops before any of them, so the player is not alerted to a review
// that does not exist.
void CommentManager::GenerateComment(std::string text, float stars) {
    if (!comment || !commentSpawnParent) {
        engine().log().error("CommentManager: no review template or list to post into");
        return;
    }
    const Vec3 at = commentSpawnParent->transform().position();
    GameObject& entry = engine().templates().spawn(scene(), *comment, at, Quat{}, commentSpawnParent);
    Comment* review = entry.getComponent<Comment>();
    if (review) {
        review->comment = std::move(text);
        review->starPoint = stars;
        review->update(); // its labels read right also while the window is closed
    }
    // Newest on top: the list stacks its entries in sibling order.
    entry.transform().setAsFirstSibling();
    entry.transform().setPosition(at);
    // The review joins the list before SetStarPoint is called, so that the call finds it there. An
    // entry whose template holds no Comment is still shown and announced, but adds nothing to the
    // stars.
    if (storeStars && review) {
        storeStars->comments.push_back(review);
        storeStars->SetStarPoint();
    }
    if (notification) notification->add();
    if (notificationSource && AudioManager::Instance)
        notificationSource->playOneShot(AudioManager::Instance->notification, 1.0f);
}

void CommentManager::PutOutNotification() {
    if (notification) notification->clear();
}

void CommentManager::post(const ReviewFamily& family) {
    // An empty family has to stop here, since last would be -1 and no index would be valid. With
    // four texts last is 3 and the number drawn is 0 to 3.
    if (family.texts.empty()) return;
    const int last = static_cast<int>(family.texts.size()) - 1;
    post(family.texts[static_cast<std::size_t>(engine().random().rangeInclusive(0, last))]);
}

// Both lookups come before the score draw, so an unknown language or a missing wording posts
// nothing and takes no score from the random stream. The range goes by language index, so the same
// text may score differently in another language.
void CommentManager::post(const ReviewFamily::Text& text) {
    const std::string code = Language::current(engine().prefs());
    const auto language = Language::indexOf(code);
    if (!language) return;
    const std::string* words = engine().texts().find(text.key, code);
    if (!words) return;
    const ReviewFamily::Range range = text.rangeIn(*language);
    GenerateComment(*words, engine().random().range(range.lo, range.hi));
}

void CommentManager::followUpOnGames() {
    // The count is tested first: from six games on the chance is not even drawn, while exactly
    // five still allow the extra review.
    if (ownedGamesCounter <= 5 && engine().random().chance(0.4f)) PcGameComment();
}

int CommentManager::customerCount() const {
    if (customersInCafe) return customersInCafe();
    return CustomerManager::Instance ? CustomerManager::Instance->customerCount : 0;
}

void CommentManager::HighHappiniesComment() {
    // The happiness review goes first, so a follow-up about the games lands above it in the list.
    post(ReviewFamily::highHappiness);
    followUpOnGames();
}

void CommentManager::MiddleHappiniesComment() {
    post(ReviewFamily::middleHappiness);
    followUpOnGames();
}

void CommentManager::LowHappiniesComment() {
    post(ReviewFamily::lowHappiness);
    followUpOnGames();
}

void CommentManager::PcGameComment() { post(ReviewFamily::fewGames); }
void CommentManager::XXXComment() { post(ReviewFamily::adultVideos); }
void CommentManager::ArcadeMachineComment() { post(ReviewFamily::arcadeMachines); }
void CommentManager::TableBrokenComment() { post(ReviewFamily::tableBroken); }

void CommentManager::BeggarComment() {
    if (customerCount() > 0) post(ReviewFamily::beggar);
}

void CommentManager::HighPriceComment(std::string productName) {
    // The text number is drawn before the product is known, so an unknown product still takes a draw.
    const int number = engine().random().rangeInclusive(0, 3);
    const ReviewFamily* family = ReviewFamily::highPrice(productName);
    if (!family) return;
    // The number runs from 0 to 3, so a family returned by highPrice must hold at least four
    // texts; this path does not pass the empty check of the family overload.
    post(family->texts[static_cast<std::size_t>(number)]);
}

} // namespace bl
