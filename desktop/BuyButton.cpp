#include "desktop/BuyButton.h"

#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Slider.h"
#include "platform/TypeBuilder.h"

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
}

} // namespace bl
