#include "customers/CustomerComponents.h"

#include "customers/Civil.h"
#include "customers/CivilEyeRay.h"
#include "customers/CivilFootsteps.h"
#include "customers/Comment.h"
#include "customers/CommentManager.h"
#include "customers/CommentScroll.h"
#include "customers/CustomerEmoji.h"
#include "customers/ManWomanSFX.h"
#include "customers/MenAndWomenAutoRotate.h"
#include "customers/OrderTaker.h"
#include "customers/PeopleFootsteps.h"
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
    registry.add<ManWomanSFX>();
    registry.add<CivilFootsteps>();
    registry.add<PeopleFootsteps>();
    registry.add<CivilEyeRay>();
    registry.add<MenAndWomenAutoRotate>();
}

} // namespace bl
