/*
 * Hands the desktop's component classes to the registry its caller passes in, one add per class.
 * Nothing is created here and no state is kept. The headers are included so that each class named
 * as a template argument is a known type.
 */
#include "desktop/DesktopComponents.h"

#include "desktop/BuyButton.h"
#include "desktop/ButtonHoverForCursor.h"
#include "desktop/ComputerController.h"
#include "desktop/ContentEvent.h"
#include "desktop/DangerLock.h"
#include "desktop/DescTranslator.h"
#include "desktop/ErrorManager.h"
#include "desktop/ErrorPanel.h"
#include "desktop/HotkeyToggle.h"
#include "desktop/MessageManager.h"
#include "desktop/RotateBar.h"
#include "desktop/Mail.h"
#include "desktop/MailManager.h"
#include "desktop/Message.h"
#include "desktop/VideoManager.h"
#include "desktop/Poster.h"
#include "desktop/Prices.h"
#include "desktop/CheapItems.h"
#include "desktop/Food.h"
#include "desktop/FridgeManager.h"
#include "desktop/KitchenPanel.h"
#include "desktop/OrderPanel.h"
#include "desktop/WorkersPanel.h"
#include "desktop/icstore.h"
#include "desktop/Hungry.h"
#include "desktop/Miner.h"
#include "desktop/MinerButton.h"
#include "desktop/SalemanItems.h"
#include "desktop/NotificationBadge.h"
#include "desktop/SalemanManager.h"
#include "desktop/StealItemManager.h"
#include "desktop/shop.h"
#include "desktop/WarningPanel.h"
#include "platform/scene/ComponentRegistry.h"

namespace bl {

// A new desktop component needs its header above and one line here. Each class is listed once, and
// no line uses the result of an earlier one.
void registerDesktopComponents(ComponentRegistry& registry) {
    registry.add<MailManager>();
    registry.add<Mail>();
    registry.add<Message>();
    registry.add<BuyButton>();
    registry.add<VideoManager>();
    registry.add<Poster>();
    registry.add<Prices>();
    registry.add<CheapItems>();
    // Food keeps the stock that KitchenPanel's buttons buy into, so the two are used together.
    registry.add<Food>();
    registry.add<FridgeManager>();
    registry.add<KitchenPanel>();
    registry.add<OrderPanel>();
    registry.add<WorkersPanel>();
    registry.add<icstore>();
    registry.add<DangerLock>();
    registry.add<Hungry>();
    registry.add<Miner>();
    registry.add<MinerButton>();
    registry.add<StealItemManager>();
    registry.add<shop>();
    registry.add<SalemanManager>();
    registry.add<SalemanItems>();
    registry.add<WarningPanel>();
    registry.add<ComputerController>();
    // The error box is split over two classes: ErrorManager fills and shows it, ErrorPanel's
    // button hides it.
    registry.add<ErrorManager>();
    registry.add<ErrorPanel>();
    registry.add<MessageManager>();
    registry.add<ButtonHoverForCursor>();
    registry.add<ContentEvent>();
    registry.add<RotateBar>();
    // Looks for a BuyButton on its own object in awake, and does nothing in update without one.
    registry.add<DescTranslator>();
    registry.add<HotkeyToggle>();
    registry.add<NotificationBadge>();
}

} // namespace bl
