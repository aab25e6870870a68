#include "desktop/DescTranslator.h"

#include "desktop/BuyButton.h"
#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(DescTranslator)

void DescTranslator::describe(TypeBuilder<DescTranslator>& t) { describeTranslator(t); }

void DescTranslator::awake() { buyButton_ = getComponent<BuyButton>(); }

void DescTranslator::update() {
    const std::string* text = currentText();
    if (!text || !buyButton_) return;
    // The card's own description follows the label, so both always read the same language.
    buyButton_->decription = *text;
    if (buyButton_->txt_description) buyButton_->txt_description->text = *text;
}

} // namespace bl
