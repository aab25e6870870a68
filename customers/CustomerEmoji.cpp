#include "customers/CustomerEmoji.h"

#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(CustomerEmoji)

void CustomerEmoji::describe(TypeBuilder<CustomerEmoji>& t) {
    t.field("emojiImg", &CustomerEmoji::emojiImg);
    t.field("noPayEmoji", &CustomerEmoji::noPayEmoji);
    t.field("noPayEscapeTimerTxt", &CustomerEmoji::noPayEscapeTimerTxt);
    t.field("angry1", &CustomerEmoji::angry1);
    t.field("angry2", &CustomerEmoji::angry2);
    t.field("angry3", &CustomerEmoji::angry3);
    t.field("angry4", &CustomerEmoji::angry4);
    t.field("angry5", &CustomerEmoji::angry5);
    t.field("happy1", &CustomerEmoji::happy1);
    t.field("happy2", &CustomerEmoji::happy2);
    t.field("happy3", &CustomerEmoji::happy3);
    t.field("shock1", &CustomerEmoji::shock1);
    t.field("shock2", &CustomerEmoji::shock2);
    t.field("standart", &CustomerEmoji::standart);
    t.field("dead", &CustomerEmoji::dead);
}

void CustomerEmoji::SetEmojies(const std::string& picture) {
    if (emojiImg) emojiImg->sprite = picture;
}

} // namespace bl
