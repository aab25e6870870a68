#pragma once

namespace bl {

class Engine;

// Fills what customers answer: the pop-up of an order that reached its seat, and the reviews window
// opening.
void registerCustomerRules(Engine& engine);

} // namespace bl
