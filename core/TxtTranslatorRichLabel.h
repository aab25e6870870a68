#pragma once
#include "platform/scene/Ref.h"
#include "core/Translator.h"

namespace bl {

class RichLabel;

// Shows the current language's text on a rich-text label set in the scene.
class TxtTranslatorRichLabel : public Translator {
    BL_COMPONENT(TxtTranslatorRichLabel)
public:
    Ref<RichLabel> txt;

    void update() override;
};

} // namespace bl
