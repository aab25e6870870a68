#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class Label;

// The game's error box: any part of the game shows a text in it through Instance. A second error
// while the box is open replaces the text.
class ErrorManager : public Component {
    BL_COMPONENT(ErrorManager)
public:
    static inline ErrorManager* Instance = nullptr;

    Ref<GameObject> errorPanel; // the box
    Ref<Label> errorTxt;

    // Shows the box on top of the desktop's windows with the text as given, and the error sound.
    void GENERATE_ERROR(std::string text);

    void awake() override;
    ~ErrorManager() override;
};

} // namespace bl
