#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/EventBinding.h"
#include "platform/ui/Widget.h"

namespace bl {

// A one-line text field. Lengths count characters (UTF-8 code points), not bytes.
class TextInput : public Widget {
    BL_COMPONENT(TextInput)
public:
    int characterLimit = 0; // 0: no limit
    bool clickable = true;  // an input that is not clickable takes no typing
    std::string placeholder; // shown while the text is empty
    float fontSize = 14;
    std::vector<EventBinding> onValueChanged; // gets the new text
    std::vector<EventBinding> onEndEdit;      // gets the text when typing ends

    const std::string& text() const { return text_; }
    // Cut to the limit; fires onValueChanged only when the text changes.
    void setText(std::string t);
    void setTextWithoutNotify(std::string t);
    // As a keyboard would: appends each character while the limit allows (each one firing
    // onValueChanged), then fires onEndEdit. Ignored unless visible and clickable.
    void type(std::string_view typed);

    void awake() override;

private:
    void writeText(std::string t);
    std::string limited(std::string t) const;

    std::string text_;
};

} // namespace bl
