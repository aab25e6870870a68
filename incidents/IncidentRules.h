#pragma once

namespace bl {

class Engine;

// Fills what incidents answers: the ray's club dancer and chair, and the chair's lock on the tools.
void registerIncidentRules(Engine& engine);

} // namespace bl
