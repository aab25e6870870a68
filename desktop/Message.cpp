/*
 * Passes the entry's texts and picture to its widgets on each update, so the code that spawns an
 * entry only has to set fields. LineOn acts at once instead, and nothing here hides the line
 * again.
 */
#include "desktop/Message.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Message)

void Message::describe(TypeBuilder<Message>& t) {
    t.field("computerNameTxt", &Message::computerNameTxt);
    t.field("messageTxt", &Message::messageTxt);
    t.field("customer", &Message::customer);
    t.field("computerName", &Message::computerName);
    t.field("message", &Message::message);
    t.field("selectedSprite", &Message::selectedSprite);
    t.field("_img", &Message::_img);
    // These pictures are choices only: MessageManager::pictureFor picks one of them for
    // selectedSprite.
    t.field("hotdog", &Message::hotdog);
    t.field("coke", &Message::coke);
    t.field("water", &Message::water);
    t.field("chocolate", &Message::chocolate);
    t.field("enegry", &Message::enegry);
    t.field("hamburger", &Message::hamburger);
    t.field("line", &Message::line);
    t.operation("LineOn", &Message::LineOn);
}

void Message::LineOn() {
    if (line) line->setActive(true);
}

void Message::update() {
    if (computerNameTxt) computerNameTxt->text = computerName;
    if (messageTxt) messageTxt->text = message;
    // An empty selectedSprite is copied too, replacing the picture the template came with.
    if (_img) _img->sprite = selectedSprite;
}

} // namespace bl
