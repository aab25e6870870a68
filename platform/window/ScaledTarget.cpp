/*
 * Keeps one framebuffer with colour and depth-stencil renderbuffers, sized to a share of the
 * window. A frame calls begin, draws, then calls end, which stretches the colour onto framebuffer
 * 0. end relies on the sizes stored by begin, so call it only after begin returned true.
 */
#include "platform/window/ScaledTarget.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

namespace bl {

ScaledTarget::~ScaledTarget() { release(); }

ScaledTarget::Size ScaledTarget::scaledSize(int windowWidth, int windowHeight, float scale) {
    // A scale that is NaN or infinite counts as 1, because clamp would let NaN through to lround.
    const float s = std::clamp(std::isfinite(scale) ? scale : 1.0f, 0.0f, 1.0f);
    // A width of 801 at 0.5 gives 400.5, which rounds to 401; a scale of 0 gives 1.
    return {std::max(1, static_cast<int>(std::lround(static_cast<float>(windowWidth) * s))),
            std::max(1, static_cast<int>(std::lround(static_cast<float>(windowHeight) * s)))};
}

void ScaledTarget::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second release harmless and tell begin to build the buffers again.
    framebuffer_ = color_ = depth_ = 0;
    size_ = {};
}

bool ScaledTarget::begin(int windowWidth, int windowHeight, float scale, Size* drawn) {
    if (broken_ || windowWidth <= 0 || windowHeight <= 0) return false;
    const Size want = scaledSize(windowWidth, windowHeight, scale);
    if (!framebuffer_ || want != size_) {
        release();
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &color_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, color_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, want.width, want.height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, want.width, want.height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            release();
            // Set after release so that later calls return at once instead of retrying every
            // frame.
            broken_ = true;
            return false;
        }
        size_ = want;
    }
    // Stored on each call, since the window can change while the scaled size does not: widths 1000
    // and 1001 at 0.1 both give 100.
    window_ = {windowWidth, windowHeight};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.width, size_.height);
    if (drawn) *drawn = size_;
    return true;
}

void ScaledTarget::end() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, window_.width, window_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window_.width, window_.height);
}

} // namespace bl
