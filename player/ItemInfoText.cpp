/*
 * Opens and closes the info panel by setting one animator flag, "open"; how the panel moves is
 * left to the animator. Without an animator, both operations do nothing.
 */
#include "player/ItemInfoText.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Label.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(ItemInfoText)

void ItemInfoText::describe(TypeBuilder<ItemInfoText>& t) {
    t.field("itemInfoAnim", &ItemInfoText::itemInfoAnim);
    t.field("myText", &ItemInfoText::myText);
    t.operation("OpenItemInfo", &ItemInfoText::OpenItemInfo);
    t.operation("CloseItemInfo", &ItemInfoText::CloseItemInfo);
}

void ItemInfoText::OpenItemInfo() {
    if (itemInfoAnim) itemInfoAnim->setBool("open", true);
}

void ItemInfoText::CloseItemInfo() {
    if (itemInfoAnim) itemInfoAnim->setBool("open", false);
}

} // namespace bl
