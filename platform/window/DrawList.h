#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Color.h"
#include "platform/scene/Vec3.h"
#include "platform/window/Frustum.h"
#include "platform/window/Matrix4.h"

namespace bl {

class Camera;
class MeshCollider;
class MeshRenderer;
class Transform;
class Scene;

// What one frame draws, gathered from a scene without touching OpenGL: the view, the lights and
// every visible MeshRenderer as a placed shape with its material, split into the passes the renderer
// runs (opaque, outlines, then blended back to front). A material blends when its shader is a
// "Transparent/..." one or its colour's alpha is below 1.
class DrawList {
public:
    enum class Shape { Box, Plane, Cylinder, Sphere, Capsule, Mesh };

    struct Item {
        Shape shape = Shape::Box;
        float capsuleRadius = 0;             // Capsule: of the unit-height mesh this item scales
        int segments = 0;                    // round shapes: steps around, fewer the smaller it is
        const MeshCollider* mesh = nullptr;  // Mesh: the collider whose triangles are drawn
        Matrix4 model;                       // unit shape to world
        Matrix4 normal;                      // normals to world
        Color color;
        Color emission{0, 0, 0, 0};          // rgb added unlit; black when the glow is off
        std::string texture;
        float tiling = 0;                    // metres per repeat of the picture; 0 once per face
        bool video = false;                  // shows a moving picture
        bool unlit = false;
        bool mirrored = false;               // the model flips handedness (front faces wind the other way)
        float depth = 0;                     // distance of its centre along the view
        int order = 0;                       // place in scene order, to break ties
        Vec3 boundsMin, boundsMax;           // world box around the shape
        const Transform* root = nullptr;     // the top of its object's hierarchy: parts of one item share it
        const MeshRenderer* source = nullptr;
        // Changes whenever the shape, its place or its look changes (0: not tracked, compare the fields).
        std::uint64_t version = 0;
    };
    struct Sun {
        Vec3 direction{0, -1, 0}; // the way the light travels
        Color color{0, 0, 0, 1};  // colour times intensity; black when the scene has no sun
    };
    struct PointLight {
        Vec3 position;
        Color color; // colour times intensity
        float range = 10;
    };

    static constexpr const char* transparentShader = "Transparent/Diffuse";
    static constexpr const char* videoShader = "Video";
    static constexpr int maxPointLights = 8;

    // False when the scene has no camera (nothing gathered). `width` and `height` are the viewport's;
    // the camera's aspect is set to match so that its screen-point maths agree with the picture.
    bool collect(const Scene& scene, int width, int height);

    // Farthest first; equal depths keep scene order.
    static void sortBackToFront(std::vector<Item>& items);
    // Steps around a round shape this many metres across: small knobs and buttons need few.
    static int segmentsFor(float across);
    // World box around a unit primitive (centred on the origin, 1 across) placed by `model`.
    static void unitBounds(const Matrix4& model, Vec3& min, Vec3& max);
    // The shell drawn behind an outlined item: its shape grown by `thickness` world units each side.
    static Matrix4 grown(const Matrix4& model, float thickness);

    Matrix4 view;       // world to camera
    Matrix4 projection; // camera to clip
    Frustum frustum;    // of projection * view
    const Transform* viewerRoot = nullptr; // the top of the camera's hierarchy (the player and what it holds)
    bool sky = false;   // the camera asks for a sky where nothing is drawn
    Matrix4 cameraWorld; // camera to world
    float tanHalfFieldOfView = 0;
    float aspect = 1;
    Vec3 cameraPosition;
    float pixelSize = 0; // world units per pixel at one unit of depth
    Sun sun;
    std::vector<PointLight> pointLights; // nearest the camera first
    std::vector<Item> opaque;
    std::vector<Item> transparent;       // sorted back to front
    std::vector<Item> outlined;          // shells, already grown

private:
    void clear();
    // Places one renderer's shape and takes its look: false when it has nothing to draw.
    static bool place(const MeshRenderer& renderer, const Material& material, Item& item);

    // What a renderer gave last time, and the inputs it came from: a renderer whose transform chain
    // did not move and whose fields are the same is not placed again (the matrices, bounds and shape
    // are the costly part of gathering a room full of items).
    struct Placed {
        std::uint64_t moved = 0; // the transform epoch the item was placed at
        const Transform* root = nullptr;
        bool primitive = false;  // a shape of its own (kept), not a named mesh (placed every frame)
        bool drawn = false;      // it had something to draw
        std::string mesh;
        Vec3 size, offset;
        Material material;
        Item item;
        const MeshRenderer* renderer = nullptr;
    };
    std::vector<MeshRenderer*> renderers_; // the scene's renderers last time, in scene order
    std::vector<Placed> placed_;           // what each of them gave
    std::uint64_t versions_ = 0;
};

} // namespace bl
