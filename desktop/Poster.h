#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class MeshRenderer;

// A poster on the wall: shows one of ten pictures on its front face.
class Poster : public Component {
    BL_COMPONENT(Poster)
public:
    int posterNumber = 1; // 1 .. 10
    std::string poster1, poster2, poster3, poster4, poster5, poster6, poster7, poster8, poster9, poster10;
    Ref<MeshRenderer> frontPoster; // the front face

    // Shows the picture of posterNumber; a number outside 1 .. 10 changes nothing.
    void ChangePoster();
};

} // namespace bl
