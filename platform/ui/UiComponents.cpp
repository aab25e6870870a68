/*
 * Passes each interface component class, canvas included, to the registry through its add
 * template, with the type as the only input. The function keeps no state of its own, so a new
 * class needs both its header above and a line in the function to be registered here.
 */
#include "platform/ui/UiComponents.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/OnScreenControls.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RichLabel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace bl {

void registerUiComponents(ComponentRegistry& registry) {
    registry.add<Canvas>();
    registry.add<Panel>();
    registry.add<Label>();
    registry.add<RichLabel>();
    registry.add<Image>();
    registry.add<Mask>();
    registry.add<Button>();
    registry.add<Slider>();
    registry.add<Toggle>();
    registry.add<Dropdown>();
    registry.add<TextInput>();
    registry.add<VerticalLayoutGroup>();
    registry.add<OnScreenControls>();
}

} // namespace bl
