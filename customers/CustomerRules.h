#pragma once

namespace bl {

class Engine;

// Fills what customers answer: the pop-up of an order that reached its seat.
void registerCustomerRules(Engine& engine);

} // namespace bl
