#pragma once
#include <cstdint>
#include <string>

namespace bl {

class Engine;

// A 64-bit FNV-1a hash of the game's state: every key and value of the store in key order, then for
// each live object of the scene in scene order its name, tag, layer, active flag, transform and every
// listed field of every component. Two runs with the same state give the same digest; a reference
// hashes as the referred object's place in scene order, never its address, and floats by their bits.
class StateDigest {
public:
    static std::uint64_t of(Engine& engine);
    // 16 lower-case hex digits.
    static std::string hex(std::uint64_t digest);
};

} // namespace bl
