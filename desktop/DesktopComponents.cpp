#include "desktop/DesktopComponents.h"

#include "desktop/BuyButton.h"
#include "desktop/Mail.h"
#include "desktop/MailManager.h"
#include "platform/ComponentRegistry.h"

namespace bl {

void registerDesktopComponents(ComponentRegistry& registry) {
    registry.add<MailManager>();
    registry.add<Mail>();
    registry.add<BuyButton>();
}

} // namespace bl
