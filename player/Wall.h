#pragma once
#include "platform/scene/Component.h"

namespace bl {

// A wall surface that items can hang on, and which side of its room it faces: an item hung on it
// takes the fixed turn of that side.
class Wall : public Component {
    BL_COMPONENT(Wall)
public:
    bool wallFront = false;
    bool wallback = false;
    bool wallright = false;
    bool wallleft = false;
};

} // namespace bl
