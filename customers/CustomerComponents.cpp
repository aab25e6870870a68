#include "customers/CustomerComponents.h"

#include "customers/Civil.h"
#include "platform/ComponentRegistry.h"

namespace bl {

void registerCustomerComponents(ComponentRegistry& registry) {
    registry.add<Civil>();
}

} // namespace bl
