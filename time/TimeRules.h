#pragma once

namespace bl {

class Engine;

// Fills what time answers: the ray's bed, door sign and light switches, and its own steps of the
// new day.
void registerTimeRules(Engine& engine);

} // namespace bl
