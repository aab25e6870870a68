#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;
class Button;
class Image;
class Label;
class Slider;

// One product card of the online shop. Buying takes the price at once and starts the card's delivery
// bar; when the bar has filled (while the card's page is shown) a delivery box is dropped at the next
// delivery spot, and two seconds later the card can be bought again. Orders are not saved.
class BuyButton : public Component {
    BL_COMPONENT(BuyButton)
public:
    Ref<AudioSource> uiSoung; // the card's hover and click sounds, off while an order runs
    Ref<Slider> slider;        // delivery progress 0..100
    Ref<Label> sliderValueTxt;
    Ref<Button> button;
    int orderSpeed = 0; // progress units per second
    std::string itemID;
    int value = 0; // price
    bool order = false;
    std::string productName;
    std::string decription;
    float starValue = 0;
    Ref<Label> txt_ProductName;
    Ref<Label> txt_description;
    Ref<Label> txt_value;
    Ref<Image> star1;
    Ref<Image> star2;
    Ref<Image> star3;
    Ref<Image> star4;
    Ref<Image> star5;
    std::string starEmpty, starFull, starHalf; // picture names
    bool isPosterButton = false;
    int posterCount = 0; // the poster picture being ordered; 0 for every other item

    // Bound to the buy button of an ordinary card.
    void Buy();
    // Bound to the buy button of a poster card, with the card's own poster number.
    void BuyPoster(int posterNumber);
    // Ends the wait after a delivery: bar empty and hidden, the button clickable again.
    void ButtonSetNormal();

    void awake() override;
    void update() override;

private:
    bool barShown() const;
    // Money covers the price and no order of this card runs.
    bool canOrder() const;
    // Takes the price and starts the bar.
    void startOrder();
    void showStars();
};

} // namespace bl
