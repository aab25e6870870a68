#include "customers/CustomerComponents.h"

#include "customers/BillGenerator.h"
#include "customers/Civil.h"
#include "customers/Comment.h"
#include "customers/CivilManager.h"
#include "customers/CommentManager.h"
#include "customers/CommentScroll.h"
#include "customers/CustomerEmoji.h"
#include "customers/CustomerManager.h"
#include "customers/MoneyTaker.h"
#include "customers/OrderManager.h"
#include "customers/OrderTaker.h"
#include "customers/StoreStars.h"
#include "customers/PayBill.h"
#include "platform/scene/ComponentRegistry.h"

namespace bl {

void registerCustomerComponents(ComponentRegistry& registry) {
    registry.add<BillGenerator>();
    registry.add<Civil>();
    registry.add<Comment>();
    registry.add<CivilManager>();
    registry.add<CommentManager>();
    registry.add<CommentScroll>();
    registry.add<CustomerEmoji>();
    registry.add<CustomerManager>();
    registry.add<MoneyTaker>();
    registry.add<OrderManager>();
    registry.add<OrderTaker>();
    registry.add<StoreStars>();
    registry.add<PayBill>();
}

} // namespace bl
