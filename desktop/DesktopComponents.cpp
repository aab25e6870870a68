#include "desktop/DesktopComponents.h"

#include "desktop/BuyButton.h"
#include "desktop/Mail.h"
#include "desktop/MailManager.h"
#include "desktop/Message.h"
#include "desktop/VideoManager.h"
#include "desktop/Poster.h"
#include "desktop/CheapItems.h"
#include "desktop/FridgeManager.h"
#include "desktop/Miner.h"
#include "desktop/MinerButton.h"
#include "desktop/StealItemManager.h"
#include "desktop/WarningPanel.h"
#include "platform/ComponentRegistry.h"

namespace bl {

void registerDesktopComponents(ComponentRegistry& registry) {
    registry.add<MailManager>();
    registry.add<Mail>();
    registry.add<Message>();
    registry.add<BuyButton>();
    registry.add<VideoManager>();
    registry.add<Poster>();
    registry.add<CheapItems>();
    registry.add<FridgeManager>();
    registry.add<Miner>();
    registry.add<MinerButton>();
    registry.add<StealItemManager>();
    registry.add<WarningPanel>();
}

} // namespace bl
