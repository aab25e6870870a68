#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// A chair item: where on it a seated customer is put.
class Chair : public Component {
    BL_COMPONENT(Chair)
public:
    Ref<GameObject> sitTransform;
};

} // namespace bl
