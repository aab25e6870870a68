#pragma once

namespace bl {

// How Rigidbody::addForce reads its vector.
enum class ForceMode {
    Force,          // a push over one fixed step: velocity change = force / mass x fixed dt
    Impulse,        // a blow: velocity change = impulse / mass
    VelocityChange, // velocity change as given, whatever the mass
    Acceleration,   // velocity change = acceleration x fixed dt, whatever the mass
};

} // namespace bl
