#pragma once

namespace bl {

// The physics layers the game puts objects on (GameObject::layer numbers). Rays and placement masks
// are built from these.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int HandObj = 8;         // an item in the player's hands, and all its parts
    static constexpr int Chair = 9;           // placed chairs and tables, and all their parts
    static constexpr int ComputerCantSee = 10; // trigger volumes of tables and consoles; rays ignore it
    static constexpr int Player = 11;
    static constexpr int Ground = 12;
};

} // namespace bl
