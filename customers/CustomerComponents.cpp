/*
 * Enters the customers' component classes in the registry with one add call each. A class is
 * passed by type alone: this function makes no component itself, and no call uses the result of
 * another. The includes name the same classes in the same alphabetical order as the calls, so the
 * two lists can be checked against each other.
 */
#include "customers/CustomerComponents.h"

#include "customers/AllOrdersList.h"
#include "customers/Bill.h"
#include "customers/BillGenerator.h"
#include "customers/BillSaveManager.h"
#include "customers/BillSaver.h"
#include "customers/Bodyguard.h"
#include "customers/Chef.h"
#include "customers/Civil.h"
#include "customers/CivilEyeRay.h"
#include "customers/CivilFootsteps.h"
#include "customers/CivilManager.h"
#include "customers/Comment.h"
#include "customers/CommentManager.h"
#include "customers/CommentScroll.h"
#include "customers/CustomerEmoji.h"
#include "customers/CustomerManager.h"
#include "customers/ManWomanSFX.h"
#include "customers/MenAndWomenAutoRotate.h"
#include "customers/MoneyTaker.h"
#include "customers/MyFood.h"
#include "customers/OrderManager.h"
#include "customers/OrderTaker.h"
#include "customers/PayBill.h"
#include "customers/PayManager.h"
#include "customers/PeopleFootsteps.h"
#include "customers/StoreStars.h"
#include "platform/scene/ComponentRegistry.h"

namespace bl {

// A new customer component needs both its header among the includes and its own add line here.
// CustomerTexts stays out because it is a set of constants and does not derive from Component.
void registerCustomerComponents(ComponentRegistry& registry) {
    registry.add<AllOrdersList>();
    registry.add<Bill>();
    registry.add<BillGenerator>();
    registry.add<BillSaveManager>();
    registry.add<BillSaver>();
    registry.add<Bodyguard>();
    registry.add<Chef>();
    registry.add<Civil>();
    registry.add<CivilEyeRay>();
    registry.add<CivilFootsteps>();
    registry.add<CivilManager>();
    registry.add<Comment>();
    registry.add<CommentManager>();
    registry.add<CommentScroll>();
    registry.add<CustomerEmoji>();
    registry.add<CustomerManager>();
    registry.add<ManWomanSFX>();
    registry.add<MenAndWomenAutoRotate>();
    registry.add<MoneyTaker>();
    registry.add<MyFood>();
    registry.add<OrderManager>();
    registry.add<OrderTaker>();
    registry.add<PayBill>();
    registry.add<PayManager>();
    registry.add<PeopleFootsteps>();
    registry.add<StoreStars>();
}

} // namespace bl
