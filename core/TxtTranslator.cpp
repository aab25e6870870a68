/*
 * Each update copies the text the base class finds for the current language into a plain label, if
 * one is set.
 */
#include "core/TxtTranslator.h"

#include "platform/ui/Label.h"

namespace bl {

BL_DEFINE_TYPE(TxtTranslator)

void TxtTranslator::describe(TypeBuilder<TxtTranslator>& t) {
    describeTranslator(t);
    t.field("txt", &TxtTranslator::txt);
}

void TxtTranslator::update() {
    const std::string* text = currentText();
    if (text && txt) txt->text = *text;
}

} // namespace bl
