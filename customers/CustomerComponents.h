#pragma once

namespace bl {

class ComponentRegistry;

// Adds the customers' component classes to the registry.
void registerCustomerComponents(ComponentRegistry& registry);

} // namespace bl
