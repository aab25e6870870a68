/*
 * Runs one order at a time for a shop card. A press passes canOrder and reaches startOrder, which
 * takes the money and sets order; update then advances the bar each frame, and once it is past 99
 * clears order, schedules ButtonSetNormal and hands the goods to the item spawner. The slider's
 * own value is the progress, so there is no separate timer, and order is what tells update that a
 * delivery is pending.
 */
#include "desktop/BuyButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Money.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/scene/TypeBuilder.h"
#include "player/ItemSpawnerManager.h"

namespace bl {

BL_DEFINE_TYPE(BuyButton)

void BuyButton::describe(TypeBuilder<BuyButton>& t) {
    t.field("uiSoung", &BuyButton::uiSoung);
    t.field("slider", &BuyButton::slider);
    t.field("sliderValueTxt", &BuyButton::sliderValueTxt);
    t.field("button", &BuyButton::button);
    t.field("orderSpeed", &BuyButton::orderSpeed);
    t.field("itemID", &BuyButton::itemID);
    t.field("value", &BuyButton::value);
    t.field("order", &BuyButton::order);
    t.field("productName", &BuyButton::productName);
    t.field("decription", &BuyButton::decription);
    t.field("starValue", &BuyButton::starValue);
    t.field("txt_ProductName", &BuyButton::txt_ProductName);
    t.field("txt_description", &BuyButton::txt_description);
    t.field("txt_value", &BuyButton::txt_value);
    t.field("star1", &BuyButton::star1);
    t.field("star2", &BuyButton::star2);
    t.field("star3", &BuyButton::star3);
    t.field("star4", &BuyButton::star4);
    t.field("star5", &BuyButton::star5);
    t.field("starEmpty", &BuyButton::starEmpty);
    t.field("starFull", &BuyButton::starFull);
    t.field("starHalf", &BuyButton::starHalf);
    t.field("isPosterButton", &BuyButton::isPosterButton);
    t.field("posterCount", &BuyButton::posterCount);
    t.operation("Buy", &BuyButton::Buy);
    t.operation("BuyPoster", &BuyButton::BuyPoster);
    // update schedules this operation by name, so the string here and the one given to invoke must
    // stay the same.
    t.operation("ButtonSetNormal", &BuyButton::ButtonSetNormal);
}

void BuyButton::awake() {
    if (slider) slider->setValueWithoutNotify(0);
    if (txt_ProductName) txt_ProductName->text = productName;
    if (txt_description) txt_description->text = decription;
    if (txt_value) txt_value->text = std::to_string(value);
    if (!isPosterButton) showStars();
}

void BuyButton::showStars() {
    // Only whole and half stars from 0 to 5 have a picture; any other value keeps what the scene shows.
    const float doubled = starValue * 2;
    // A value of 3.5 doubles to 7 and passes, giving three full stars, a half and an empty one;
    // 3.3 doubles to 6.6 and is refused.
    if (starValue < 0 || starValue > 5 || doubled != std::floor(doubled)) return;
    Image* const stars[] = {star1, star2, star3, star4, star5};
    for (int i = 1; i <= 5; ++i) {
        Image* star = stars[i - 1];
        if (!star) continue;
        if (starValue >= static_cast<float>(i)) star->sprite = starFull;
        else if (starValue == static_cast<float>(i) - 0.5f) star->sprite = starHalf;
        else star->sprite = starEmpty;
    }
}

bool BuyButton::barShown() const { return slider && slider->gameObject().activeSelf(); }

bool BuyButton::canOrder() const {
    // A balance equal to the price is enough.
    return !order && Money(engine().prefs()).read() >= static_cast<float>(value);
}

void BuyButton::startOrder() {
    Money money = Money::of(engine());
    if (button) button->clickable = false;
    if (slider) slider->gameObject().setActive(true);
    if (uiSoung) uiSoung->setEnabled(false);
    order = true;
    money.add(-static_cast<float>(value), MoneyReason::Purchase);
}

void BuyButton::Buy() {
    if (canOrder()) startOrder();
}

void BuyButton::BuyPoster(int posterNumber) {
    // A refused press leaves the number alone, so a running order still delivers the poster it was for.
    if (!canOrder()) return;
    posterCount = posterNumber;
    startOrder();
}

void BuyButton::ButtonSetNormal() {
    if (slider) {
        // The reset matters because the next order continues from whatever value the slider holds.
        slider->setValueWithoutNotify(0);
        slider->gameObject().setActive(false);
    }
    if (uiSoung) uiSoung->setEnabled(true);
    if (button) button->clickable = true;
}

void BuyButton::update() {
    if (barShown() && sliderValueTxt) {
        // The shown number never passes 100, even when a long frame pushes the bar to its end.
        const int percent = std::min(static_cast<int>(slider->value()) + 1, 100);
        sliderValueTxt->text = "%" + std::to_string(percent);
    }
    if (!order) return;
    // At an orderSpeed of 10 the bar needs about 9.9 seconds to pass 99. A card without a slider
    // skips the wait and delivers on its next update.
    if (slider && slider->value() <= 99) {
        slider->setValueWithoutNotify(slider->value() + static_cast<float>(engine().time().deltaTime) * orderSpeed);
        return;
    }
    // With order cleared, the next update returns early and the delivery happens once. The button
    // stays unclickable and the full bar stays visible until ButtonSetNormal runs two seconds
    // later.
    order = false;
    invoke("ButtonSetNormal", 2.0);
    auto* spawner = ItemSpawnerManager::Instance;
    if (!spawner) return;
    // Zero or less means an ordinary item, which is spawned with its stars; a poster is spawned
    // with its picture number instead.
    if (posterCount <= 0) spawner->SpawnItem(productName, itemID, starValue);
    else spawner->SpawnPoster(productName, itemID, posterCount);
}

} // namespace bl
