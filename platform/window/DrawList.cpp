#include "platform/window/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace bl {
namespace {

// The object's world pose as the engine's transform maths has it: rotation, lossy scale, position.
Matrix4 worldMatrix(const Transform& t) {
    const Quat q = t.rotation();
    const Vec3 s = t.lossyScale();
    return Matrix4::fromAxes(q * Vec3{s.x, 0, 0}, q * Vec3{0, s.y, 0}, q * Vec3{0, 0, s.z}, t.position());
}

const Transform* rootOf(const Transform& t) {
    const Transform* r = &t;
    while (r->parent()) r = r->parent();
    return r;
}

bool samePlace(const DrawList::Item& a, const DrawList::Item& b) {
    return a.shape == b.shape && a.capsuleRadius == b.capsuleRadius && a.segments == b.segments && a.mesh == b.mesh &&
           a.model.m == b.model.m && a.color == b.color && a.emission == b.emission && a.texture == b.texture &&
           a.tiling == b.tiling && a.video == b.video && a.unlit == b.unlit && a.root == b.root && a.source == b.source;
}

Color scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, 1}; }

// Outline shells keep about this many pixels on screen whatever the distance.
constexpr float outlinePixels = 2.5f;

} // namespace

void DrawList::clear() {
    sun = {};
    pointLights.clear();
    opaque.clear();
    transparent.clear();
    outlined.clear();
}

bool DrawList::collect(const Scene& scene, int width, int height) {
    clear();
    Camera* camera = Camera::current(scene);
    if (!camera || width <= 0 || height <= 0) return false;
    camera->aspect = static_cast<float>(width) / static_cast<float>(height);

    const Matrix4 cameraWorld = worldMatrix(camera->transform());
    view = cameraWorld.affineInverse();
    projection = Matrix4::perspective(camera->shownFieldOfView(), camera->aspect, camera->nearClip, camera->farClip);
    cameraPosition = camera->transform().position();
    frustum = Frustum(projection * view);
    viewerRoot = rootOf(camera->transform());
    sky = camera->sky;
    this->cameraWorld = cameraWorld;
    tanHalfFieldOfView = std::tan(camera->shownFieldOfView() * std::numbers::pi_v<float> / 360.0f);
    aspect = camera->aspect;
    pixelSize = 2 * tanHalfFieldOfView / static_cast<float>(height);

    bool haveSun = false;
    for (Light* light : scene.findComponents<Light>()) {
        if (light->kind == Light::Kind::Directional) {
            if (haveSun) continue; // the first directional light is the sun
            haveSun = true;
            sun.direction = light->transform().forward().normalized();
            sun.color = scaled(light->color, light->intensity);
        } else {
            pointLights.push_back({light->transform().position(), scaled(light->color, light->intensity), light->range});
        }
    }
    std::stable_sort(pointLights.begin(), pointLights.end(), [&](const PointLight& a, const PointLight& b) {
        return (a.position - cameraPosition).sqrLength() < (b.position - cameraPosition).sqrLength();
    });
    if (pointLights.size() > maxPointLights) pointLights.resize(maxPointLights);

    // Built only when some renderer names a shared material: most scenes name none.
    MaterialLibrary library;
    bool libraryBuilt = false;
    int order = 0;
    const std::vector<MeshRenderer*> renderers = scene.findComponents<MeshRenderer>();
    if (renderers != renderers_) {
        // Renderers came or went: keep what the ones still here gave, in the new order.
        std::unordered_map<const MeshRenderer*, std::size_t> was;
        was.reserve(renderers_.size());
        for (std::size_t i = 0; i < renderers_.size(); ++i) was.emplace(renderers_[i], i);
        std::vector<Placed> kept(renderers.size());
        for (std::size_t i = 0; i < renderers.size(); ++i)
            if (auto it = was.find(renderers[i]); it != was.end()) kept[i] = std::move(placed_[it->second]);
        placed_ = std::move(kept);
        renderers_ = renderers;
    }
    for (std::size_t index = 0; index < renderers.size(); ++index) {
        MeshRenderer* r = renderers[index];
        if (!r->sharedMaterial.empty() && !libraryBuilt) {
            library = MaterialLibrary(scene);
            libraryBuilt = true;
        }
        const Material& m = library.resolve(r->sharedMaterial, r->material);
        const std::uint64_t moved = r->transform().worldChangedAt();
        const Transform* root = rootOf(r->transform());
        Placed& placed = placed_[index];
        // Named meshes are placed every time: their collider's triangles may change under them.
        const bool same = placed.primitive && placed.renderer == r && placed.root == root && placed.moved == moved && placed.mesh == r->mesh &&
                          placed.size == r->size && placed.offset == r->offset && placed.material == m;
        if (!same) {
            placed.moved = moved;
            placed.renderer = r;
            placed.root = root;
            placed.mesh = r->mesh;
            placed.size = r->size;
            placed.offset = r->offset;
            placed.material = m;
            const Item before = std::move(placed.item);
            const bool drewBefore = placed.drawn;
            placed.item = {};
            placed.primitive = r->mesh == "box" || r->mesh == "plane" || r->mesh == "cylinder" || r->mesh == "sphere" ||
                               r->mesh == "capsule";
            placed.drawn = place(*r, m, placed.item);
            placed.item.root = root;
            // Touched but not changed (set to where it was, or a named mesh placed again): still the same.
            placed.item.version = drewBefore && placed.drawn && samePlace(before, placed.item) ? before.version : ++versions_;
        }
        if (!placed.drawn) continue;
        Item item = placed.item;
        item.order = order++;
        item.depth = view.transformPoint(item.model.column(3)).z;

        // A see-through colour blends whatever the shader: glass, smoke and the sign's neon say so
        // by their alpha alone.
        const bool blended = m.shader.starts_with("Transparent") || m.color.a < 1;
        if (r->outline && item.shape != Shape::Plane) { // a flat plane has no edge to show
            Item shell = item;
            shell.model = grown(item.model, outlinePixels * pixelSize * std::max(item.depth, camera->nearClip));
            outlined.push_back(std::move(shell));
        }
        if (blended) {
            if (m.color.a > 0) transparent.push_back(std::move(item));
        } else {
            opaque.push_back(std::move(item));
        }
    }
    sortBackToFront(transparent);
    return true;
}

bool DrawList::place(const MeshRenderer& renderer, const Material& m, Item& item) {
    const MeshRenderer* r = &renderer;
    {
        Vec3 size = r->size;
        const std::string& mesh = r->mesh;
        if (mesh == "box") item.shape = Shape::Box;
        else if (mesh == "plane") item.shape = Shape::Plane;
        else if (mesh == "cylinder") item.shape = Shape::Cylinder;
        else if (mesh == "sphere") item.shape = Shape::Sphere;
        else if (mesh == "capsule") {
            item.shape = Shape::Capsule;
            const float radius = 0.5f * std::max(size.x, size.z);
            if (radius <= 0 || size.y <= 0) return false;
            // One mesh per ratio of radius to height (in 1/64 steps), stretched to the size asked for.
            item.capsuleRadius = std::max(1.0f, std::round(radius / size.y * 64)) / 64;
            size = {size.x / (2 * item.capsuleRadius), size.y, size.z / (2 * item.capsuleRadius)};
        } else {
            // A named mesh: its collider's triangles when it has them, else a box of its size stands in.
            const auto* collider = r->getComponent<MeshCollider>();
            if (collider && !collider->vertices().empty()) {
                item.shape = Shape::Mesh;
                item.mesh = collider;
                size = Vec3::one();
            }
        }
        if (size.x == 0 && size.y == 0 && size.z == 0) return false;
        const Vec3 shapeCentre = item.mesh ? item.mesh->center() : r->offset;
        item.model = worldMatrix(r->transform()) * Matrix4::translation(shapeCentre) * Matrix4::scaling(size);
        item.normal = item.model.normalMatrix();
        if (item.shape == Shape::Cylinder || item.shape == Shape::Sphere || item.shape == Shape::Capsule) {
            float across = std::max(item.model.column(0).length(), item.model.column(2).length());
            if (item.shape == Shape::Sphere) across = std::max(across, item.model.column(1).length());
            item.segments = segmentsFor(across);
        }
        item.mirrored = item.model.determinant3() < 0;
        if (item.mesh) {
            // The collider's own corners, placed; the mesh is drawn from them as they are.
            const auto& points = item.mesh->vertices();
            item.boundsMin = item.boundsMax = item.model.transformPoint(points.front());
            for (const Vec3& p : points) {
                const Vec3 w = item.model.transformPoint(p);
                item.boundsMin = {std::min(item.boundsMin.x, w.x), std::min(item.boundsMin.y, w.y), std::min(item.boundsMin.z, w.z)};
                item.boundsMax = {std::max(item.boundsMax.x, w.x), std::max(item.boundsMax.y, w.y), std::max(item.boundsMax.z, w.z)};
            }
        } else {
            unitBounds(item.model, item.boundsMin, item.boundsMax);
        }
        item.source = r;
        item.color = m.color;
        if (m.emission) item.emission = {m.emissionColor.r, m.emissionColor.g, m.emissionColor.b, 1};
        item.texture = m.texture;
        item.tiling = std::max(m.tiling, 0.0f);
        item.video = m.shader == videoShader;
        item.unlit = m.shader.starts_with("Unlit");
    }
    return true;
}

void DrawList::sortBackToFront(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });
}

int DrawList::segmentsFor(float across) {
    if (across < 0.06f) return 8;
    if (across < 0.25f) return 12;
    if (across < 0.6f) return 16;
    return 24;
}

void DrawList::unitBounds(const Matrix4& model, Vec3& min, Vec3& max) {
    // Half the box's extent along each world axis: its three placed half axes, laid end to end.
    const Vec3 c = model.column(3);
    Vec3 half;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 a = model.column(axis);
        half = half + Vec3{std::abs(a.x), std::abs(a.y), std::abs(a.z)} * 0.5f;
    }
    min = c - half;
    max = c + half;
}

Matrix4 DrawList::grown(const Matrix4& model, float thickness) {
    Matrix4 out = model;
    for (int c = 0; c < 3; ++c) {
        const Vec3 axis = model.column(c);
        const float length = axis.length();
        // A flat shape (a plane's height) stays flat: there is nothing to see around its edge that way.
        const float k = length > 1e-6f ? (length + 2 * thickness) / length : 1;
        for (int row = 0; row < 3; ++row) out.at(row, c) = model.at(row, c) * k;
    }
    return out;
}

} // namespace bl
