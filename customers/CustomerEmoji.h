#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Vec3.h"

namespace bl {

class Canvas;
class GameObject;
class Image;
class Label;
class Panel;

// The mood icon over a customer's head, with the run-off marker and its countdown.
//
// The icon is a panel on its own canvas that stands where this object shows through the camera the
// window draws with, sized as something `worldSize` units across at that distance would be: it
// reads as a small sign floating over the head. It is hidden behind the camera and further away than
// `showDistance`.
class CustomerEmoji : public Component {
    BL_COMPONENT(CustomerEmoji)
public:
    Ref<Image> emojiImg;
    Ref<GameObject> noPayEmoji;
    Ref<Label> noPayEscapeTimerTxt;
    // The twelve mood pictures, by sprite name.
    std::string angry1, angry2, angry3, angry4, angry5, happy1, happy2, happy3, shock1, shock2, standart, dead;
    Ref<Panel> icon; // the panel that holds the picture and the marker
    // The icon floats `above` over this object (the head) when it is set, so that it stays over a
    // customer who sits or lies; unset, it stands at its own object.
    Ref<GameObject> follow;
    float above = 0.25f;
    // Where in the world the icon is drawn.
    Vec3 iconPoint() const;
    float worldSize = 0.3f;
    float showDistance = 4;

    // Shows this picture in the icon.
    void SetEmojies(const std::string& picture);

    void lateUpdate() override;

private:
    void show(bool on);
};

} // namespace bl
