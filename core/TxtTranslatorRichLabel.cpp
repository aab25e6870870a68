/*
 * Writes the translated text into a rich label each update; a null text or an unset label skips
 * the write.
 */
#include "core/TxtTranslatorRichLabel.h"

#include "platform/ui/RichLabel.h"

namespace bl {

BL_DEFINE_TYPE(TxtTranslatorRichLabel)

void TxtTranslatorRichLabel::describe(TypeBuilder<TxtTranslatorRichLabel>& t) {
    describeTranslator(t);
    t.field("txt", &TxtTranslatorRichLabel::txt);
}

void TxtTranslatorRichLabel::update() {
    const std::string* text = currentText();
    if (text && txt) txt->text = *text;
}

} // namespace bl
