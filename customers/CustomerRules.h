#pragma once

namespace bl {

class Engine;

// Fills what customers answer: the pop-up of an order that reached its seat, and the customers' fresh
// wander points on a new day.
void registerCustomerRules(Engine& engine);

} // namespace bl
