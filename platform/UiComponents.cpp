/*
 * Adds the interface component types to the registry that the caller passes in: the canvas at the
 * root of a tree, the widgets below it, and the layout group that places widgets without drawing.
 * It keeps no state of its own.
 */
#include "platform/UiComponents.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/ComponentRegistry.h"
#include "platform/Dropdown.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Mask.h"
#include "platform/Panel.h"
#include "platform/RichLabel.h"
#include "platform/Slider.h"
#include "platform/TextInput.h"
#include "platform/Toggle.h"
#include "platform/VerticalLayoutGroup.h"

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
}

} // namespace bl
