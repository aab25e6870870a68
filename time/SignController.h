#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class MeshRenderer;

// The glow of the door sign: the emission of the sign's material.
class SignController : public Component {
    BL_COMPONENT(SignController)
public:
    Ref<MeshRenderer> signMaterial;

    void setGlow(bool on);
};

} // namespace bl
