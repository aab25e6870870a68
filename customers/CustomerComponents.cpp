#include "customers/CustomerComponents.h"

#include "customers/Civil.h"
#include "customers/Comment.h"
#include "customers/CommentManager.h"
#include "customers/CommentScroll.h"
#include "customers/CustomerEmoji.h"
#include "customers/OrderTaker.h"
#include "customers/StoreStars.h"
#include "platform/scene/ComponentRegistry.h"

namespace bl {

void registerCustomerComponents(ComponentRegistry& registry) {
    registry.add<Civil>();
    registry.add<Comment>();
    registry.add<CommentManager>();
    registry.add<CommentScroll>();
    registry.add<CustomerEmoji>();
    registry.add<OrderTaker>();
    registry.add<StoreStars>();
}

} // namespace bl
