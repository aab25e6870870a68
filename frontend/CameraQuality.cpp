/*
 * Matches the world's render scale to the window. Start and update run the same check, which
 * reaches the screen only when the window's size differs from the last one seen.
 */
#include "frontend/CameraQuality.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Screen.h"

namespace bl {

BL_DEFINE_TYPE(CameraQuality)

void CameraQuality::describe(TypeBuilder<CameraQuality>& t) {
    t.field("targetPixels", &CameraQuality::targetPixels);
    t.field("renderScale", &CameraQuality::renderScale);
}

float CameraQuality::scaleFor(int width, int height, float targetPixels) {
    const double pixels = static_cast<double>(width) * static_cast<double>(height);
    // A window without area or a target that is zero, negative or NaN gives full scale.
    if (pixels <= 0 || !(targetPixels > 0)) return 1;
    // A 1600 x 1000 window with a 400000 target gives sqrt(0.25) = 0.5, so 800 x 500.
    return static_cast<float>(std::min(1.0, std::sqrt(static_cast<double>(targetPixels) / pixels)));
}

void CameraQuality::start() { follow(); }

void CameraQuality::update() { follow(); }

void CameraQuality::follow() {
    Screen& screen = engine().screen();
    if (screen.width() == width_ && screen.height() == height_) return;
    width_ = screen.width();
    height_ = screen.height();
    renderScale = scaleFor(width_, height_, targetPixels);
    screen.setRenderScale(renderScale);
}

void CameraQuality::onDestroy() { engine().screen().setRenderScale(1); }

} // namespace bl
