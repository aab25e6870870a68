#pragma once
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
    ItemName* itemName_ = nullptr; // found on the own object at creation
};

} // namespace bl
