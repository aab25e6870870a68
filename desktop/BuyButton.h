#pragma once
#include <string>

#include "platform/Component.h"

namespace bl {

class AudioSource;
class Button;
class Image;
class Label;
class Slider;

// One product card of the online shop. Its fields are set in the scene; buying on it comes with the
// shop itself.
class BuyButton : public Component {
    BL_COMPONENT(BuyButton)
public:
    AudioSource* uiSoung = nullptr; // the card's hover and click sounds, off while an order runs
    Slider* slider = nullptr;        // delivery progress 0..100
    Label* sliderValueTxt = nullptr;
    Button* button = nullptr;
    int orderSpeed = 0; // progress units per second
    std::string itemID;
    int value = 0; // price
    bool order = false;
    std::string productName;
    std::string decription;
    float starValue = 0;
    Label* txt_ProductName = nullptr;
    Label* txt_description = nullptr;
    Label* txt_value = nullptr;
    Image* star1 = nullptr;
    Image* star2 = nullptr;
    Image* star3 = nullptr;
    Image* star4 = nullptr;
    Image* star5 = nullptr;
    std::string starEmpty, starFull, starHalf; // picture names
    bool isPosterButton = false;
    int posterCount = 0;
};

} // namespace bl
