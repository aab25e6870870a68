#pragma once
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/ui/EventBinding.h"
#include "platform/ui/Widget.h"

namespace bl {

class Label;

// A choice of one option by index. The stored index is read through the current options (clamped to
// them, 0 when there are none), so a scene may list value before options.
class Dropdown : public Widget {
    BL_COMPONENT(Dropdown)
public:
    std::vector<std::string> options;
    bool clickable = true;
    std::vector<EventBinding> onValueChanged; // gets the new index
    Ref<Label> captionLabel;            // optional: shows the chosen option's text

    int value() const;
    // Fires onValueChanged only when the index read back changes.
    void setValue(int index);
    void setValueWithoutNotify(int index);
    // As the player picks from the list: ignored unless visible and clickable. Returns whether taken.
    bool choose(int index);

    // Empties the list and goes back to the first index, without notifying.
    void clearOptions();
    void addOptions(const std::vector<std::string>& more);
    // Shows the chosen option again: needed after `options` was changed directly.
    void refreshShownValue();
    // The text shown in the closed dropdown.
    const std::string& captionText() const { return caption_; }

    void awake() override;

private:
    void writeValue(int index);

    int value_ = 0;
    std::string caption_;
};

} // namespace bl
