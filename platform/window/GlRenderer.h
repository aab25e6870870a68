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

    // Shapes wholly outside the view are not sent (on by default).
    void setCulling(bool on);
    // Shapes wholly hidden behind one large solid panel (a wall, a floor) are not sent (on by default).
    void setOcclusion(bool on);
    // The parts of each item that has stood still a while go out as one merged mesh (on by default).
    void setMerging(bool on);
    // Frames an item must stand unchanged before it is merged (30 by default; 0 merges at once).
    void setMergeDelay(int frames);
    // Soft dark discs under items and characters (on by default).
    void setContactShadows(bool on);

    // What the last frame sent.
    struct FrameStats {
        int looseDrawn = 0;  // shapes drawn one by one (instanced by kind)
        int mergedDrawn = 0; // merged meshes drawn
        int culled = 0;      // shapes and merged meshes left out as outside the view
        int occluded = 0;    // shapes and merged meshes left out as hidden behind a wall
        int shadows = 0;     // contact shadows drawn
        int draws = 0;       // draws of merged meshes, shadows and sky
        int triangles = 0;   // of the shapes and merged meshes sent
    };
    const FrameStats& lastFrame() const;

    // The colour a pixel has where nothing is drawn.
    static constexpr float clearColor[3] = {0.53f, 0.68f, 0.84f};
    // The highlight around outlined renderers.
    static constexpr float outlineColor[3] = {1.0f, 0.82f, 0.15f};

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace bl
