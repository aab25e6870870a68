#pragma once
#include "platform/scene/Ref.h"
#include "core/Translator.h"

namespace bl {

class ItemName;

// Rewrites the display name of the item on its own object in the current language.
class ItemTranslator : public Translator {
    BL_COMPONENT(ItemTranslator)
public:
    void awake() override;
    void update() override;

private:
    Ref<ItemName> itemName_; // found on the own object at creation
};

} // namespace bl
