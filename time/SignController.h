#pragma once
#include "platform/scene/Component.h"

namespace bl {

class MeshRenderer;

// The glow of the door sign: the emission of the sign's material.
class SignController : public Component {
    BL_COMPONENT(SignController)
public:
    MeshRenderer* signMaterial = nullptr;

    void setGlow(bool on);
};

} // namespace bl
