#pragma once
#include "platform/scene/Ref.h"
#include "core/Translator.h"

namespace bl {

class Label;

// Shows the current language's text on a plain text label set in the scene.
class TxtTranslator : public Translator {
    BL_COMPONENT(TxtTranslator)
public:
    Ref<Label> txt;

    void update() override;
};

} // namespace bl
