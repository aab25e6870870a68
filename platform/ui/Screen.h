#pragma once
#include <vector>

namespace bl {

// The screen's resolutions and full-screen flag. The window face applies changes; headless they are
// only recorded.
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

private:
    Resolution current_{1280, 720};
    bool fullScreen_ = false;
    std::vector<Resolution> resolutions_{{1280, 720}, {1920, 1080}};
};

} // namespace bl
