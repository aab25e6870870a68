#pragma once
#include "platform/scene/Ref.h"
#include "core/Translator.h"

namespace bl {

class BuyButton;

// Shows the current language's description on the description label of the shop card on its own
// object, and keeps the card's description text in the same language.
class DescTranslator : public Translator {
    BL_COMPONENT(DescTranslator)
public:
    void awake() override;
    void update() override;

private:
    Ref<BuyButton> buyButton_; // found on the own object at creation
};

} // namespace bl
