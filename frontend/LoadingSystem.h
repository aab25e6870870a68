#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class Label;
class Slider;

// The loading screen: shown while a scene is asked for, with the load's progress on a bar and a label.
// The load itself runs between two frames; the window face draws the screen at each of its stages,
// passing the progress in through ShowProgress.
class LoadingSystem : public Component {
    BL_COMPONENT(LoadingSystem)
public:
    Ref<GameObject> loadingScreen;
    Ref<Slider> progressBar; // 0..1
    Ref<Label> progressTxt;  // "NN%"

    // Shows the screen and asks for scene `number`; the engine loads it at the end of the frame.
    void LoadScene(int number);

    // The bar and the label at that progress (0..1).
    void ShowProgress(float progress);

    void update() override;
};

} // namespace bl
