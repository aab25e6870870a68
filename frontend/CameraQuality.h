#pragma once
#include "platform/scene/Component.h"

namespace bl {

// The game camera's drawing cost. The world is drawn at about `targetPixels` pixels (800 x 500 by
// default) whatever the window's size, and scaled up to the window; the interface stays drawn at the
// window's own size and the window keeps the mode the player chose. The render scale follows the
// window's size each frame and goes back to full size when the game scene ends.
class CameraQuality : public Component {
    BL_COMPONENT(CameraQuality)
public:
    float targetPixels = 800.0f * 500.0f;
    float renderScale = 1; // the share of the window's width and height the world is drawn with

    // The scale for a window of that size: the square root of targetPixels over the window's pixels,
    // at most 1.
    static float scaleFor(int width, int height, float targetPixels);

    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void follow();
    int width_ = 0, height_ = 0;
};

} // namespace bl
