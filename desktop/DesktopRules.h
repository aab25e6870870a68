#pragma once

namespace bl {

class Engine;

// Fills what the desktop answers: the message port, the ray's stands, food and miners, the item
// hooks of screens, miners, posters and the auction, and the shop's new-day offers.
void registerDesktopRules(Engine& engine);

} // namespace bl
