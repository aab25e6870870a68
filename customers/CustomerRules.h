#pragma once

namespace bl {

class Engine;

// Fills what customers answer: the pop-up of an order that reached its seat, the reviews window
// opening, and the customers' fresh wander points on a new day.
void registerCustomerRules(Engine& engine);

} // namespace bl
