#pragma once

namespace bl {

// An offscreen framebuffer for drawing the world at a share of the window's resolution: begin()
// binds it at the scaled size, end() copies it to the window's framebuffer with each pixel repeated
// (no smoothing, so the picture stays crisp and the copy stays cheap on a software renderer) and
// binds the window's framebuffer again. The buffers are made on first use and remade only when the
// size changes. Needs a current GL context for its whole life.
class ScaledTarget {
public:
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };

    ScaledTarget() = default;
    ~ScaledTarget();
    ScaledTarget(const ScaledTarget&) = delete;
    ScaledTarget& operator=(const ScaledTarget&) = delete;

    // The window size times `scale` (0..1], rounded, at least 1 x 1.
    static Size scaledSize(int windowWidth, int windowHeight, float scale);

    // Binds the offscreen framebuffer at the scaled size and returns that size. False (and nothing
    // bound) when the driver cannot make the buffers: the caller then draws at full size.
    bool begin(int windowWidth, int windowHeight, float scale, Size* drawn);
    // Copies to the window's framebuffer, its whole size, and binds it.
    void end();

private:
    void release();

    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    Size size_{};
    Size window_{};
    bool broken_ = false; // the driver refused once: stop asking
};

} // namespace bl
