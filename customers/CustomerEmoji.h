#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class GameObject;
class Image;
class Label;

// The mood icon over a customer's head, with the run-off marker and its countdown.
class CustomerEmoji : public Component {
    BL_COMPONENT(CustomerEmoji)
public:
    Ref<Image> emojiImg;
    Ref<GameObject> noPayEmoji;
    Ref<Label> noPayEscapeTimerTxt;
    // The twelve mood pictures, by sprite name.
    std::string angry1, angry2, angry3, angry4, angry5, happy1, happy2, happy3, shock1, shock2, standart, dead;

    // Shows this picture in the icon.
    void SetEmojies(const std::string& picture);
};

} // namespace bl
