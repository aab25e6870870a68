#include "core/Translator.h"

#include "core/CurrentLanguage.h"
#include "core/Language.h"
#include "platform/scene/Engine.h"
#include "platform/ui/TextCatalog.h"

namespace bl {

const std::string* Translator::currentText() {
    if (!current_) current_ = &CurrentLanguage::of(scene());
    if (language != current_->code()) language = current_->code();
    if (!key.empty()) return Language::indexOf(language) ? engine().texts().find(key, language) : nullptr;
    // The order of the nine codes decides; the texts are listed in the scene in another order.
    const std::string* inOrder[Language::count] = {&english, &spanish, &portuguese, &russian, &german,
                                                   &chinese, &polish,  &french,     &turkish};
    auto index = current_->index();
    return index ? inOrder[*index] : nullptr;
}

} // namespace bl
