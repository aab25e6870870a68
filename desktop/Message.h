#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class Image;
class Label;

// One order message of the desktop's message list: the seat's name, the order's text and a picture
// of the ordered item. A settled order is struck through and stays in the list.
class Message : public Component {
    BL_COMPONENT(Message)
public:
    Ref<Label> computerNameTxt;
    Ref<Label> messageTxt;
    std::string computerName;
    std::string message;
    std::string selectedSprite; // picture of the ordered item; empty for an unknown item
    Ref<Image> _img;
    std::string hotdog, coke, water, chocolate, enegry, hamburger; // the six pictures
    Ref<GameObject> line; // the strike-through line, hidden at first
    Ref<GameObject> customer; // who ordered; none for a message of no one

    // Strikes the entry through: the order is settled.
    void LineOn();

    void update() override;
};

} // namespace bl
