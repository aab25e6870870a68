#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

class Scene;

// Draws the world of a scene through its current camera into the bound OpenGL 3.3 core framebuffer:
// every active MeshRenderer, lit by the scene's directional light (the sun), its point lights and an
// ambient term; "Transparent/..." materials blended after the opaque ones, back to front; the outline
// highlight around renderers that ask for it; "Video" materials as a moving picture. Needs a current
// GL context for its whole life.
class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Where texture names are looked up as NAME.png; a name with no file gets a generated picture.
    void setTextureDirectory(std::string directory);

    // Pictures made by the program itself, asked for by name before the texture folder: RGBA, top
    // row first, with their size; an empty result passes the name on to the folder.
    using PictureSource = std::function<std::vector<unsigned char>(std::string_view name, int& width, int& height)>;
    void setPictureSource(PictureSource source);

    // One frame at the given viewport size in pixels; the camera's aspect follows the viewport.
    // With no camera the frame is only cleared.
    void render(Scene& scene, int width, int height);

    // One frame of `width` x `height` into a framebuffer of its own, read back as RGBA, top row first;
    // where nothing is drawn the pixel is clear (alpha 0). The caller's framebuffer and viewport are
    // left as they were. Empty when no framebuffer could be made.
    std::vector<unsigned char> renderOffscreen(Scene& scene, int width, int height);

    // The colour a pixel has where nothing is drawn.
    static constexpr float clearColor[3] = {0.53f, 0.68f, 0.84f};
    // The highlight around outlined renderers.
    static constexpr float outlineColor[3] = {1.0f, 0.82f, 0.15f};

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace bl
