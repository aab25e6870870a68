#include "customers/StoreStars.h"

#include "core/PrefFlags.h"
#include "core/PrefKeys.h"
#include "customers/Comment.h"
#include "desktop/ComputerController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(StoreStars)

void StoreStars::describe(TypeBuilder<StoreStars>& t) {
    t.field("comments", &StoreStars::comments);
    t.field("generalTxt", &StoreStars::generalTxt);
    t.field("computerController", &StoreStars::computerController);
    t.field("generalStar", &StoreStars::generalStar);
    t.operation("SetStarPoint", &StoreStars::SetStarPoint);
}

void StoreStars::awake() {
    PrefStore& prefs = engine().prefs();
    if (PrefFlags::gameIsContinued(prefs)) generalStar = prefs.getFloat(PrefKeys::storepoint);
    // A continued cafe keeps the rating it had until its first new review: the customers earn by it
    // and the window shows it. A new game starts from none.
    if (generalTxt) generalTxt->text = Comment::scoreText(generalStar);
    if (computerController) computerController->generalStorePoint = generalStar;
    gameObject().setActive(false);
}

std::optional<float> StoreStars::meanScore() const {
    float sum = 0;
    int count = 0;
    for (const Ref<Comment>& c : comments) {
        if (!c) continue;
        sum += c->starPoint;
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / static_cast<float>(count);
}

void StoreStars::SetStarPoint() {
    // With no review listed there is no mean: the rating stays as it was.
    const std::optional<float> mean = meanScore();
    if (!mean) return;
    const float rating = *mean;
    if (generalTxt) generalTxt->text = Comment::scoreText(rating);
    if (computerController) computerController->generalStorePoint = rating;
    engine().prefs().setFloat(PrefKeys::storepoint, rating);
}

} // namespace bl
