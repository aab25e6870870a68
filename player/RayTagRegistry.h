#pragma once
#include "core/NamedSlots.h"

namespace bl {

class GameObject;
class PlayerRaycast;

// What the interaction ray does with the object it looks at, by the object's tag. Each folder fills
// the tags of the objects it owns; the ray finds the handler of the tag it struck, if any.
class RayTagRegistry {
public:
    struct Context {
        PlayerRaycast& ray;
        GameObject& target; // the object struck this frame
        bool hand;          // "hand" (E) went down this frame
    };

    // The tags in the order the ray's action table lists them, with who fills each.
    NamedSlots<const Context&> tags{
        "door",        // player: swing doors
        "doorlock",    // player: a locked door rattles
        "fridgedoor",  // player: the kitchen fridge's door
        "bed",         // time: sleep
        "bat",         // player: the held tools lying in the world
        "sellgun",     // player
        "broom",       // player
        "tempature",   // player
        "alarm",       // player: the morning alarm clock
        "box",         // player: a delivery box
        "cheapItems",  // desktop: the second-hand stand
        "buyfood",     // desktop: the food counter
        "eatfood",     // time: a portion from the fridge
        "doorsign",    // time: open and close the cafe
        "switch",      // time: light switches
        "obj",         // player: a placed item
        "computer",    // player: sit down at the cafe computer
        "minerButton", // desktop: a miner's power button
        "buyminer",    // desktop: the miner stand
        "stripper",    // incidents: the club's dancer
        "stripchair",  // incidents: the club's chair
    };

    // Seats other than the cafe computer that keep the held tools from use: each sets the flag
    // while the player sits in it.
    NamedSlots<const PlayerRaycast&, bool&> toolLocks{
        "club chair", // incidents
    };

    // The handler of `tag`; none for a tag the ray ignores.
    const NamedSlots<const Context&>::Handler* handlerOf(std::string_view tag) const { return tags.find(tag); }
};

} // namespace bl
