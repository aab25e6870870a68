#pragma once
#include <vector>

namespace bl {

// The screen's resolutions and full-screen flag. The window face applies changes; headless they are
// only recorded. A mode the window cannot take is refused: the one in force before stays, and the
// refusal count goes up so that the game can tell the player.
//
// The render scale is the share of the window's width and height the world is drawn with (the
// interface is always drawn at the window's own size): 1 draws the world at full size.
class Screen {
public:
    struct Resolution {
        int width = 0, height = 0;
        bool operator==(const Resolution&) const = default;
    };

    int width() const { return current_.width; }
    int height() const { return current_.height; }
    bool fullScreen() const { return fullScreen_; }
    void setFullScreen(bool on) { fullScreen_ = on; }
    void setResolution(int width, int height, bool fullScreen) {
        current_ = {width, height};
        fullScreen_ = fullScreen;
    }
    const std::vector<Resolution>& resolutions() const { return resolutions_; }
    void setResolutions(std::vector<Resolution> r) { resolutions_ = std::move(r); }

    // The window could not take the asked mode and keeps `kept`.
    void refuse(Resolution kept, bool keptFullScreen) {
        current_ = kept;
        fullScreen_ = keptFullScreen;
        ++refusals_;
    }
    int refusals() const { return refusals_; }

    float renderScale() const { return renderScale_; }
    // Clamped to 0.05..1 (not a number reads as 0.05).
    void setRenderScale(float scale) { renderScale_ = !(scale >= 0.05f) ? 0.05f : (scale > 1 ? 1 : scale); }

private:
    Resolution current_{1280, 720};
    bool fullScreen_ = false;
    int refusals_ = 0;
    float renderScale_ = 1;
    std::vector<Resolution> resolutions_{{1280, 720}, {1920, 1080}};
};

} // namespace bl
