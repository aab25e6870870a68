/*
 * Copies the current translated text into the item's display name every frame, skipping frames
 * without text or an ItemName.
 */
#include "player/ItemTranslator.h"

#include "player/ItemName.h"

namespace bl {

BL_DEFINE_TYPE(ItemTranslator)

void ItemTranslator::describe(TypeBuilder<ItemTranslator>& t) { describeTranslator(t); }

void ItemTranslator::awake() { itemName_ = getComponent<ItemName>(); }

void ItemTranslator::update() {
    const std::string* text = currentText();
    if (text && itemName_) itemName_->itemName = *text;
}

} // namespace bl
