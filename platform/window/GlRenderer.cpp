/*
 * Draws one frame of a scene in passes that share a single State. A draw list is collected from
 * the scene, its opaque items are split into merged chunks and loose items, and both are thinned
 * by view and by occlusion. Then come merged chunks, loose items, sky, contact shadows, outline
 * shells and transparent items, in that order, because the later passes test against or blend over
 * what the earlier ones left. The main world program is current between passes, and a pass that
 * switches to another puts it back. Meshes and pictures are made on first use and cached.
 */
#include "platform/window/GlRenderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/Scene.h"
#include "platform/window/DrawList.h"
#include "platform/window/GlMesh.h"
#include "platform/window/GlShader.h"
#include "platform/window/GlTexture.h"
#include "platform/window/ItemMerger.h"
#include "platform/window/Occluders.h"

namespace bl {
namespace {

// The lengths of the model matrix's columns are the item's scale without its rotation, so turning
// a tiled item does not change its picture. A vertex at 0.5 along an axis scaled by 4 lies at 2
// metres; with 2 metres per repeat its coordinate is 1. Where two parts of the normal are equally
// large, y wins over x and z, and x wins over z.
const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec3 iNormal0;
layout(location = 8) in vec3 iNormal1;
layout(location = 9) in vec3 iNormal2;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iEmission;
layout(location = 12) in vec4 iParams;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
flat out vec4 vParams;
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vUv = aUv;
    if (iParams.w > 0.0) {
        // Tiled: the picture repeats every iParams.w metres of the shape's own size, laid on each
        // face along the two axes it spans.
        vec3 q = aPosition * vec3(length(iModel0.xyz), length(iModel1.xyz), length(iModel2.xyz));
        vec3 a = abs(aNormal);
        vec2 uv = a.y >= a.x && a.y >= a.z ? q.xz : a.x >= a.z ? q.zy : q.xy;
        vUv = uv / iParams.w;
    }
    vColor = iColor;
    vEmission = iEmission.rgb;
    vParams = iParams;
    gl_Position = uViewProjection * world;
}
)";

// Merged meshes stand in the world already: their colours and flags come with each vertex.
const char* placedVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iEmission;
layout(location = 12) in vec4 iParams;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec3 vEmission;
flat out vec4 vParams;
void main() {
    vWorld = aPosition;
    vNormal = aNormal;
    vUv = aUv;
    vColor = iColor;
    vEmission = iEmission.rgb;
    vParams = iParams;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Shared by both world programs, so the outputs of both vertex shaders must match its inputs. The
// outline and moving-picture branches return before any lighting. The ambient term goes by the
// normal's height: straight up takes the sky colour, straight down the ground colour, sideways
// half of each. A point light falls off with the square of the remaining range: at 5 metres with a
// range of 10 it gives 0.5 * 0.5 = 0.25, and a surface turned away still gets 0.35 of that. The
// 1e-4 floor avoids dividing by zero at the light itself.
const char* fragmentSource = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec3 vEmission;
flat in vec4 vParams;
uniform int uMode;            // 0 shaded, 1 outline
uniform vec3 uOutlineColor;
uniform vec3 uSunDirection;   // the way the sunlight travels
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uPointCount;
uniform vec3 uPointPosition[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
uniform bool uTextured;
uniform sampler2D uTexture;
uniform float uTime;
out vec4 fragColor;

// A lively screen: a tinted scrolling landscape with a bouncing spot and scan lines.
vec3 moving(vec2 uv, vec3 tint, float seed) {
    float t = uTime + seed * 7.0;
    float ground = step(uv.y, 0.35 + 0.08 * sin(uv.x * 9.0 + t * 2.0));
    float bands = 0.5 + 0.5 * sin((uv.x * 5.0 - t * 1.7) * 3.14159);
    vec3 sky = mix(tint * 0.45, tint, uv.y);
    vec3 c = mix(sky, tint.gbr * (0.45 + 0.4 * bands), ground);
    vec2 spot = vec2(0.5 + 0.38 * sin(t * 1.3), 0.6 + 0.25 * abs(sin(t * 2.1)));
    c = mix(c, vec3(1.0, 0.95, 0.7), smoothstep(0.11, 0.08, length((uv - spot) * vec2(1.6, 1.0))));
    return c * (0.85 + 0.15 * sin(gl_FragCoord.y * 2.0));
}

void main() {
    if (uMode == 1) {
        fragColor = vec4(uOutlineColor, 1.0);
        return;
    }
    vec4 base = vColor;
    if (uTextured) base *= texture(uTexture, vUv);
    if (vParams.x > 0.5) {
        fragColor = vec4(moving(vUv, max(base.rgb, vEmission), vParams.z), 1.0);
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    light += uSunColor * max(dot(n, -uSunDirection), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPosition[i] - vWorld;
        float dist = length(d);
        float fall = clamp(1.0 - dist / uPointRange[i], 0.0, 1.0);
        light += uPointColor[i] * fall * fall * (0.35 + 0.65 * max(dot(n, d / max(dist, 1e-4)), 0.0));
    }
    vec3 c = vParams.y > 0.5 ? base.rgb : base.rgb * light;
    fragColor = vec4(c + vEmission, base.a);
}
)";

// Soft dark discs on whatever an item stands on: one quad per item, the darkness falling off
// towards the rim.
const char* blobVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aDisc; // xy: -1..1 across the disc, z: its darkness
uniform mat4 uViewProjection;
out vec3 vDisc;
void main() {
    vDisc = aDisc;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
// Darkness falls with the squared distance from the centre: halfway out r2 is 0.25, so a disc of
// darkness 0.55 has an alpha of about 0.41 there. The quad's corners, beyond the unit circle, are
// discarded.
const char* blobFragmentSource = R"(#version 330 core
in vec3 vDisc;
out vec4 fragColor;
void main() {
    float r2 = dot(vDisc.xy, vDisc.xy);
    if (r2 >= 1.0) discard;
    fragColor = vec4(0.0, 0.0, 0.0, vDisc.z * (1.0 - r2));
}
)";

// The sky: one triangle over the screen at the far plane, shaded by the height of the view ray.
const char* skyVertexSource = R"(#version 330 core
uniform vec3 uRight;   // scaled by the half width of the view at unit depth
uniform vec3 uUp;      // scaled by its half height
uniform vec3 uForward;
out vec3 vRay;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vRay = uForward + p.x * uRight + p.y * uUp;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";
// The ray is normalised per pixel because interpolation leaves it with varying length. Below the
// horizon the ground colour is complete once the ray's y reaches -1/6. The sun is a wide glow plus
// a tight one: 5 degrees off its centre the power of 8 is still about 0.97, while the power of 400
// has dropped to about 0.22.
const char* skyFragmentSource = R"(#version 330 core
in vec3 vRay;
uniform vec3 uSunDirection; // the way the sunlight travels
out vec4 fragColor;
void main() {
    vec3 d = normalize(vRay);
    float up = d.y;
    vec3 horizon = vec3(0.80, 0.85, 0.90);
    vec3 zenith = vec3(0.26, 0.47, 0.80);
    vec3 ground = vec3(0.52, 0.53, 0.55);
    vec3 c = up >= 0.0 ? mix(horizon, zenith, pow(clamp(up, 0.0, 1.0), 0.6)) : mix(horizon, ground, clamp(-up * 6.0, 0.0, 1.0));
    float sun = max(dot(d, -uSunDirection), 0.0);
    c += vec3(1.0, 0.9, 0.7) * (0.25 * pow(sun, 8.0) + 0.6 * pow(sun, 400.0));
    fragColor = vec4(c, 1.0);
}
)";

using Shape = DrawList::Shape;
using Item = DrawList::Item;

// Which GPU mesh an item draws with.
struct MeshKey {
    Shape shape;
    // A whole number, so that capsules of nearly the same proportions share one mesh and keys
    // compare exactly.
    int capsule; // radius in 1/64 of the height
    int segments;
    // Compared by address and used to reach the triangles when the mesh is built; the key does not
    // own it.
    const MeshCollider* collider;
    // Compares the fields in the order they are declared. The mesh cache, the grouping sort and
    // the run detection all rely on this one comparison.
    auto operator<=>(const MeshKey&) const = default;
};

MeshKey keyOf(const Item& item) {
    return {item.shape, item.shape == Shape::Capsule ? static_cast<int>(std::lround(item.capsuleRadius * 64)) : 0,
            item.segments, item.shape == Shape::Mesh ? item.mesh : nullptr};
}

// Packs an item into the layout the vertex shader reads, with both matrices column by column.
GlMesh::Instance instanceOf(const Item& item) {
    GlMesh::Instance in{};
    std::copy(item.model.m.begin(), item.model.m.end(), in.model);
    // The shader takes the normal matrix as three column vectors, so row 2 of column 1 goes to
    // index 1 * 3 + 2 = 5.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) in.normal[c * 3 + r] = item.normal.at(r, c);
    const Color col = item.color;
    // Reads four floats in a row starting at r, so the colour's components must stay adjacent and
    // in this order.
    std::copy_n(&col.r, 4, in.color);
    const Color e = item.emission;
    std::copy_n(&e.r, 4, in.emission);
    const Vec3 p = item.model.column(3);
    // A steady seed from where the item stands, so that screens side by side show different moments.
    const float seed = std::abs(std::fmod(p.x * 12.9898f + p.y * 4.1414f + p.z * 78.233f, 10.0f));
    in.params[0] = item.video ? 1.0f : 0.0f;
    in.params[1] = item.unlit ? 1.0f : 0.0f;
    // At y = z = 0, an item at x = 0 gets seed 0 and one at x = 1 gets about 2.99. The fragment
    // shader multiplies the seed by 7 and adds it to the time, which puts the second picture about
    // 20.9 ahead.
    in.params[2] = seed;
    in.params[3] = item.tiling;
    return in;
}

} // namespace

// Everything kept from frame to frame, the GL objects and the scratch vectors, which are emptied
// and refilled rather than allocated anew. The GL context must be current both when it is built
// and when it is destroyed.
struct GlRenderer::State {
    GlShader shader{vertexSource, fragmentSource};
    GlShader placedShader{placedVertexSource, fragmentSource};
    GlShader blobShader{blobVertexSource, blobFragmentSource};
    GlShader skyShader{skyVertexSource, skyFragmentSource};
    ItemMerger merger;
    Occluders occluders;
    bool culling = true;
    bool occlusion = true;
    bool shadows = true;
    FrameStats stats;
    std::vector<const Item*> loose;
    std::vector<float> blobVertices;
    // Zero means not made yet: the disc and sky objects are created by the first pass that needs
    // them.
    unsigned blobVao = 0, blobBuffer = 0, skyVao = 0;
    // GL ignores a uniform set at location -1, so these are harmless until the constructor looks
    // them up.
    int blobViewProjection = -1, skyRight = -1, skyUp = -1, skyForward = -1, skySun = -1;
    std::string textureDirectory;
    PictureSource pictureSource;
    std::map<MeshKey, std::unique_ptr<GlMesh>> meshes;
    std::map<const MeshCollider*, std::pair<std::size_t, std::size_t>> meshShapes; // sizes it was built with
    // Also holds generated pictures, so a name that was not found is not searched for again every
    // frame.
    std::map<std::string, std::unique_ptr<GlTexture>, std::less<>> textures;
    DrawList list;
    std::vector<GlMesh::Instance> instances;
    // Points into the items of the current draw list and is refilled before each pass that uses
    // it; the pointers must not outlive the list's next collection.
    std::vector<const Item*> order;
    // Locations belong to one linked program. The two world programs share a fragment shader but
    // may number its uniforms differently, so each has its own set.
    struct Uniforms {
        int viewProjection, mode, outlineColor, sunDirection, sunColor, sky, ground, pointCount, pointPosition,
            pointColor, pointRange, textured, texture, time;
        void locate(const GlShader& s) {
            viewProjection = s.uniform("uViewProjection");
            mode = s.uniform("uMode");
            outlineColor = s.uniform("uOutlineColor");
            sunDirection = s.uniform("uSunDirection");
            sunColor = s.uniform("uSunColor");
            sky = s.uniform("uSkyAmbient");
            ground = s.uniform("uGroundAmbient");
            pointCount = s.uniform("uPointCount");
            pointPosition = s.uniform("uPointPosition");
            pointColor = s.uniform("uPointColor");
            pointRange = s.uniform("uPointRange");
            textured = s.uniform("uTextured");
            texture = s.uniform("uTexture");
            time = s.uniform("uTime");
        }
    };
    // The first set belongs to the instancing program, the second to the one for merged meshes; a
    // set may be used only while its own program is current.
    Uniforms u{}, placedUniforms{};

    // The frame's view and lights, the same in both world programs.
    void setFrameUniforms(const Uniforms& w, const DrawList& list, const Matrix4& viewProjection, float time) {
        // Uniform calls act on the current program, so the caller must have made current the
        // program that these locations belong to.
        glUniformMatrix4fv(w.viewProjection, 1, GL_FALSE, viewProjection.m.data());
        glUniform3f(w.sunDirection, list.sun.direction.x, list.sun.direction.y, list.sun.direction.z);
        glUniform3f(w.sunColor, list.sun.color.r, list.sun.color.g, list.sun.color.b);
        // Light from above is a little cooler and brighter than the light bounced off the floor, which
        // keeps the sides and tops of things apart even where the sun does not reach.
        glUniform3f(w.sky, 0.50f, 0.51f, 0.55f);
        glUniform3f(w.ground, 0.30f, 0.28f, 0.27f);
        std::vector<float> pos, col, range;
        for (const auto& p : list.pointLights) {
            pos.insert(pos.end(), {p.position.x, p.position.y, p.position.z});
            col.insert(col.end(), {p.color.r, p.color.g, p.color.b});
            // The shader divides by the range, so a light with a range of zero is given a tiny one
            // instead.
            range.push_back(std::max(p.range, 1e-3f));
        }
        const auto count = static_cast<GLsizei>(list.pointLights.size());
        glUniform1i(w.pointCount, count);
        // Without lights the arrays are left alone; a count of zero already keeps the shader's
        // loop from reading them.
        if (count > 0) {
            glUniform3fv(w.pointPosition, count, pos.data());
            glUniform3fv(w.pointColor, count, col.data());
            glUniform1fv(w.pointRange, count, range.data());
        }
        // The sampler reads texture unit 0, the unit each picture is bound to before its draw.
        glUniform1i(w.texture, 0);
        glUniform1f(w.time, time);
        glUniform3fv(w.outlineColor, 1, outlineColor);
        // Shading is the normal state. The outline pass switches only the instancing program to 1
        // and back.
        glUniform1i(w.mode, 0);
    }

    // Returns the cached GPU mesh for the item's key, building it on first use. The cache owns it,
    // so the reference holds until the entry is rebuilt or dropped at the end of a frame.
    GlMesh& mesh(const Item& item) {
        const MeshKey key = keyOf(item);
        auto& slot = meshes[key];
        if (key.collider) {
            // Rebuild when the collider's triangles changed size since they were uploaded.
            const std::pair sizes{key.collider->vertices().size(), key.collider->indices().size()};
            // Leaves an existing entry untouched and tells whether this is the collider's first
            // appearance, in which case there is nothing to compare with.
            auto [it, fresh] = meshShapes.try_emplace(key.collider, sizes);
            if (!fresh && it->second != sizes) {
                it->second = sizes;
                // An emptied slot falls through to the build below, which uploads the collider's
                // present triangles.
                slot.reset();
            }
        }
        if (!slot) {
            switch (key.shape) {
            case Shape::Box: slot = std::make_unique<GlMesh>(PrimitiveMesh::box()); break;
            case Shape::Plane: slot = std::make_unique<GlMesh>(PrimitiveMesh::plane()); break;
            case Shape::Cylinder: slot = std::make_unique<GlMesh>(PrimitiveMesh::cylinder(key.segments)); break;
            // The first count is half the second, rounded down: 24 segments give 12 and 24, 25
            // give 12 and 25.
            case Shape::Sphere: slot = std::make_unique<GlMesh>(PrimitiveMesh::sphere(key.segments / 2, key.segments)); break;
            case Shape::Capsule:
                // The radius comes back out of the rounded key, for a height of 1: 0.3 became 19
                // and is built as 19 / 64 = 0.296875. Using the item's own radius here would make
                // the shared mesh depend on which capsule came first.
                slot = std::make_unique<GlMesh>(
                    PrimitiveMesh::capsule(static_cast<float>(key.capsule) / 64, 1, key.segments / 2, key.segments));
                break;
            case Shape::Mesh:
                slot = std::make_unique<GlMesh>(
                    PrimitiveMesh::triangles(key.collider->vertices(), key.collider->indices()));
                break;
            }
        }
        return *slot;
    }

    // Tries the cache, the program's own picture source, the folder and finally a generated
    // picture, so it always has something to return.
    const GlTexture& texture(const std::string& name) {
        auto it = textures.find(name);
        if (it != textures.end()) return *it->second;
        std::unique_ptr<GlTexture> t;
        if (pictureSource) {
            int w = 0, h = 0;
            // The size must fit the bytes exactly, four per pixel: 64 by 32 needs 8192. Any other
            // result counts as no picture, which keeps the upload from reading past the buffer.
            if (const auto rgba = pictureSource(name, w, h); !rgba.empty() && rgba.size() == static_cast<std::size_t>(w) * h * 4)
                t = std::make_unique<GlTexture>(w, h, rgba.data());
        }
        if (!t && !textureDirectory.empty()) t = GlTexture::load((std::filesystem::path(textureDirectory) / (name + ".png")).string());
        if (!t) {
            const auto pixels = GlTexture::standIn(name, 128);
            t = std::make_unique<GlTexture>(128, 128, pixels.data());
        }
        return *textures.emplace(name, std::move(t)).first->second;
    }

    // Draws the items in the given order, one instanced draw per run that shares mesh, picture and
    // winding.
    void drawRuns(const std::vector<const Item*>& items) {
        // Keeps the order it is given and joins only neighbours: items of kinds A A B A make three
        // draws, the first with two instances. That lets the sorted passes batch well and the
        // transparent pass keep its depth order. The instancing program must be current.
        std::size_t i = 0;
        while (i < items.size()) {
            const Item& first = *items[i];
            const MeshKey key = keyOf(first);
            std::size_t j = i;
            instances.clear();
            while (j < items.size() && keyOf(*items[j]) == key && items[j]->texture == first.texture &&
                   items[j]->mirrored == first.mirrored)
                instances.push_back(instanceOf(*items[j++]));
            glUniform1i(u.textured, first.texture.empty() ? 0 : 1);
            if (!first.texture.empty()) texture(first.texture).bind(0);
            // A mirroring transform reverses the winding of the triangles on screen; without the
            // switch, culling would remove the front faces instead of the back ones.
            glFrontFace(first.mirrored ? GL_CW : GL_CCW);
            GlMesh& m = mesh(first);
            m.draw(instances.data(), instances.size());
            // A mesh of 36 indices drawn 10 times counts as 120 triangles. Outline shells and
            // transparent items are counted too, as they also pass through here.
            stats.triangles += m.indexCount() / 3 * static_cast<int>(instances.size());
            i = j;
        }
    }

    // Opaque items and outline shells go out grouped, as their order does not matter for the
    // picture; near ones first within a group, so that the depth test spares shading hidden pixels.
    void drawGrouped(const std::vector<Item>& items) {
        order.clear();
        for (const Item& item : items) order.push_back(&item);
        sortAndDraw();
    }
    void drawGrouped(const std::vector<const Item*>& items) {
        // Copies the pointers, so sorting leaves the caller's vector in its own order.
        order.assign(items.begin(), items.end());
        sortAndDraw();
    }
    void sortAndDraw() {
        // Mesh, picture and winding come first because a change in any of them ends a run; depth
        // only orders items within a run. The keys are temporaries that the tuples refer to, which
        // is sound because they live until the whole comparison is done.
        std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
            return std::forward_as_tuple(keyOf(*a), a->texture, a->mirrored, a->depth) <
                   std::forward_as_tuple(keyOf(*b), b->texture, b->mirrored, b->depth);
        });
        drawRuns(order);
    }

    // The merged meshes in view, nearest first so that the depth test spares the shading of
    // what they hide.
    std::vector<std::pair<float, ItemMerger::Chunk*>> mergedOrder;
    // Needs this frame's merger update and occluders to be ready, and leaves the instancing
    // program current.
    void drawMerged(const DrawList& list) {
        mergedOrder.clear();
        for (ItemMerger::Chunk* chunk : merger.chunks()) {
            // The view test comes first, so a chunk that is both outside and hidden counts once,
            // as culled.
            if (culling && !list.frustum.intersectsBox(chunk->boundsMin, chunk->boundsMax)) {
                ++stats.culled;
                continue;
            }
            if (occlusion && occluders.hides(chunk->boundsMin, chunk->boundsMax)) {
                ++stats.occluded;
                continue;
            }
            const Vec3 centre = (chunk->boundsMin + chunk->boundsMax) * 0.5f;
            // Sorts by the view-space z of the box's centre, an approximation that suffices
            // because the depth test decides what is seen.
            mergedOrder.push_back({list.view.transformPoint(centre).z, chunk});
        }
        std::stable_sort(mergedOrder.begin(), mergedOrder.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Leaves before any state is touched, so the instancing program is still current.
        if (mergedOrder.empty()) return;
        placedShader.use();
        glFrontFace(GL_CCW);
        for (auto& [depth, chunk] : mergedOrder) {
            // Uploaded only when the chunk first survives both tests, then kept with the chunk for
            // later frames.
            if (!chunk->gpu) chunk->gpu = std::make_unique<GlMesh>(chunk->vertices, chunk->indices);
            glUniform1i(placedUniforms.textured, chunk->texture.empty() ? 0 : 1);
            if (!chunk->texture.empty()) texture(chunk->texture).bind(0);
            chunk->gpu->drawPlaced();
            stats.triangles += static_cast<int>(chunk->indices.size() / 3);
            ++stats.draws;
            ++stats.mergedDrawn;
        }
        // The passes that follow set uniforms by the instancing program's locations, so it must be
        // current again.
        shader.use();
    }

    // A dark disc under every item and character on what it stands on, all in one draw.
    void drawContactShadows(const DrawList& list, const Matrix4& viewProjection) {
        blobVertices.clear();
        for (const ItemMerger::Group* group : merger.groups()) {
            // Gives discs only to groups of item size, and none to the viewer's own group.
            if (!group->itemSized || group->root == list.viewerRoot) continue;
            const Vec3 lo = group->boundsMin, hi = group->boundsMax;
            if (hi.y - lo.y < 0.02f) continue; // flat things lie on the floor and cast nothing
            // The disc reaches past the box so that its soft rim shows around the item: a box 0.4
            // wide gives 0.2 * 1.45 + 0.06 = 0.35. It sits 4 mm above the item's underside.
            const float rx = (hi.x - lo.x) * 0.5f * 1.45f + 0.06f, rz = (hi.z - lo.z) * 0.5f * 1.45f + 0.06f;
            const float cx = (lo.x + hi.x) * 0.5f, cz = (lo.z + hi.z) * 0.5f, y = lo.y + 0.004f;
            if (culling && !list.frustum.intersectsBox({cx - rx, y, cz - rz}, {cx + rx, y, cz + rz})) continue;
            const float darkness = 0.55f;
            const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int k : {0, 2, 1, 0, 3, 2}) { // faces up: counter-clockwise seen from above
                const float a = corners[k][0], b = corners[k][1];
                // Six floats per vertex, position then disc coordinates and darkness. The
                // attribute strides and the division by 6 in the draw call depend on this.
                blobVertices.insert(blobVertices.end(), {cx + a * rx, y, cz + b * rz, a, b, darkness});
            }
            ++stats.shadows;
        }
        if (blobVertices.empty()) return;
        // The vertex array remembers the buffer and the layout, so this is needed once; later
        // frames only replace the buffer's contents.
        if (!blobVao) {
            glGenVertexArrays(1, &blobVao);
            glGenBuffers(1, &blobBuffer);
            glBindVertexArray(blobVao);
            glBindBuffer(GL_ARRAY_BUFFER, blobBuffer);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
        }
        blobShader.use();
        glUniformMatrix4fv(blobViewProjection, 1, GL_FALSE, viewProjection.m.data());
        glBindVertexArray(blobVao);
        glBindBuffer(GL_ARRAY_BUFFER, blobBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(blobVertices.size() * sizeof(float)), blobVertices.data(),
                     GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The discs test depth but do not write it, so overlapping ones blend together and later
        // passes see only the real surfaces. The polygon offset pulls them towards the viewer, so
        // that they do not flicker against the floor.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-2, -2);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(blobVertices.size() / 6));
        ++stats.draws;
        // The outline and transparent passes count on culling being on, and the outline pass also
        // on depth writes and no blending.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glEnable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glBindVertexArray(0);
        shader.use();
    }

    void drawSky(const DrawList& list) {
        // The triangle's corners come from the vertex number alone, but the core profile still
        // wants a vertex array bound to draw.
        if (!skyVao) glGenVertexArrays(1, &skyVao);
        skyShader.use();
        // Half the view's size at unit depth: a half-angle tangent of 0.5 and an aspect of 2 give
        // a height of 0.5 and a width of 1. Normalising the camera's axes keeps a scaled camera
        // from distorting the rays.
        const float h = list.tanHalfFieldOfView, w = h * list.aspect;
        const Vec3 right = list.cameraWorld.column(0).normalized() * w, up = list.cameraWorld.column(1).normalized() * h,
                   forward = list.cameraWorld.column(2).normalized();
        glUniform3f(skyRight, right.x, right.y, right.z);
        glUniform3f(skyUp, up.x, up.y, up.z);
        glUniform3f(skyForward, forward.x, forward.y, forward.z);
        glUniform3f(skySun, list.sun.direction.x, list.sun.direction.y, list.sun.direction.z);
        // The sky lies exactly at the far plane, where the depth was cleared to 1; a strict
        // less-than test would reject it everywhere.
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
        glBindVertexArray(skyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.draws;
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        shader.use();
    }

    // Only the raw GL names need deleting by hand; names still at zero were never made.
    ~State() {
        if (blobBuffer) glDeleteBuffers(1, &blobBuffer);
        if (blobVao) glDeleteVertexArrays(1, &blobVao);
        if (skyVao) glDeleteVertexArrays(1, &skyVao);
    }
};

// Building the State creates the four shader programs, so a GL context must already be current;
// the locations are then looked up once.
GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {
    state_->u.locate(state_->shader);
    state_->placedUniforms.locate(state_->placedShader);
    state_->blobViewProjection = state_->blobShader.uniform("uViewProjection");
    state_->skyRight = state_->skyShader.uniform("uRight");
    state_->skyUp = state_->skyShader.uniform("uUp");
    state_->skyForward = state_->skyShader.uniform("uForward");
    state_->skySun = state_->skyShader.uniform("uSunDirection");
}

// Defined here because deleting the State needs its full definition, which the header does not
// give.
GlRenderer::~GlRenderer() = default;

void GlRenderer::setTextureDirectory(std::string directory) {
    state_->textureDirectory = std::move(directory);
    // Drops every cached picture, generated ones included, so that each name is looked up afresh
    // at its next draw.
    state_->textures.clear();
}

void GlRenderer::setPictureSource(PictureSource source) {
    state_->pictureSource = std::move(source);
    // Cached pictures would otherwise be found before the new source is ever asked.
    state_->textures.clear();
}

void GlRenderer::setCulling(bool on) { state_->culling = on; }
void GlRenderer::setOcclusion(bool on) { state_->occlusion = on; }
void GlRenderer::setMerging(bool on) { state_->merger.enabled = on; }
// Negative delays count as 0.
void GlRenderer::setMergeDelay(int frames) { state_->merger.settleFrames = std::max(frames, 0); }
void GlRenderer::setContactShadows(bool on) { state_->shadows = on; }
// Refers to the live counters, which the next render resets; copy them to keep a frame's figures.
const GlRenderer::FrameStats& GlRenderer::lastFrame() const { return state_->stats; }

void GlRenderer::render(Scene& scene, int width, int height) {
    State& s = *state_;
    // Reset before the camera check, so a frame that is only cleared reports zeros.
    s.stats = {};
    glViewport(0, 0, width, height);
    // Clearing the depth buffer obeys the depth mask, so writes must be on first.
    glDepthMask(GL_TRUE);
    glClearColor(clearColor[0], clearColor[1], clearColor[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!s.list.collect(scene, width, height)) return;
    const DrawList& list = s.list;

    const Matrix4 viewProjection = list.projection * list.view;
    // Wrapping at an hour keeps the float fine enough for smooth motion: 3725.5 becomes 125.5, and
    // near 3600 neighbouring floats are still only about 0.00024 apart.
    const auto time = static_cast<float>(std::fmod(scene.engine().time().unscaledTime, 3600.0));
    // Both programs get the frame's uniforms; the instancing one comes second so that it stays
    // current for the passes below.
    s.placedShader.use();
    s.setFrameUniforms(s.placedUniforms, list, viewProjection, time);
    s.shader.use();
    s.setFrameUniforms(s.u, list, viewProjection, time);

    // Set anew each frame, since the end of this method switches these tests off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    // Runs on the whole opaque list before any culling, so that what is merged does not depend on
    // where the camera looks.
    s.merger.update(list.opaque, s.loose);
    if (s.culling) {
        const std::size_t before = s.loose.size();
        std::erase_if(s.loose, [&](const Item* item) { return !list.frustum.intersectsBox(item->boundsMin, item->boundsMax); });
        s.stats.culled += static_cast<int>(before - s.loose.size());
    }
    if (s.occlusion) {
        // Gathers from all opaque items, not just the loose ones left. It must come before the
        // merged pass, which asks the same occluders about its chunks.
        s.occluders.gather(list.opaque, list.cameraPosition);
        const std::size_t before = s.loose.size();
        std::erase_if(s.loose, [&](const Item* item) { return s.occluders.hides(item->boundsMin, item->boundsMax, item); });
        s.stats.occluded += static_cast<int>(before - s.loose.size());
    }
    s.stats.looseDrawn = static_cast<int>(s.loose.size());
    // Items before the building's large loose surfaces, which they mostly stand in front of.
    s.drawMerged(list);
    s.drawGrouped(s.loose);
    // After the opaque passes, so that the depth test limits the sky to pixels nothing has
    // covered.
    if (list.sky) s.drawSky(list);
    if (s.shadows) s.drawContactShadows(list, viewProjection);

    // The shells' far sides show only around the edge of what they surround.
    glUniform1i(s.u.mode, 1);
    glCullFace(GL_FRONT);
    s.drawGrouped(list.outlined);
    glCullFace(GL_BACK);

    glUniform1i(s.u.mode, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Goes straight to the runs without the grouping sort: blending needs the list's own
    // back-to-front order, even at the cost of more draws.
    s.order.clear();
    for (const Item& item : list.transparent) s.order.push_back(&item);
    s.drawRuns(s.order);

    // Leave the state the interface pass expects.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glUseProgram(0);

    // Forget meshes of colliders not drawn this frame: their objects may be gone.
    std::erase_if(s.meshes, [&](const auto& entry) {
        // Primitive meshes depend on no outside object and stay cached for good.
        if (!entry.first.collider) return false;
        const bool seen = std::any_of(list.opaque.begin(), list.opaque.end(), [&](const Item& i) { return i.mesh == entry.first.collider; }) ||
                          std::any_of(list.transparent.begin(), list.transparent.end(), [&](const Item& i) { return i.mesh == entry.first.collider; });
        // The recorded sizes go along with the mesh, so a new collider at the same address starts
        // with a clean entry.
        if (!seen) s.meshShapes.erase(entry.first.collider);
        return !seen;
    });
}

std::vector<unsigned char> GlRenderer::renderOffscreen(Scene& scene, int width, int height) {
    // Remembers the caller's framebuffer and viewport, which are put back on the way out whether
    // or not the frame could be drawn.
    GLint previous = 0, viewport[4] = {};
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLuint fbo = 0, colour = 0, depth = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);

    std::vector<unsigned char> pixels;
    // If the framebuffer is incomplete, nothing is rendered and the empty vector is returned after
    // the same clean-up.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        render(scene, width, height);
        // Widened before multiplying, so a large picture cannot overflow an int.
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        pixels.resize(count * 4);
        std::vector<float> depths(count);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        // Must be read while the offscreen framebuffer is still bound; the loop below uses these
        // depths to decide each pixel's alpha.
        glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
        // Nothing drawn where the depth stayed at the far plane; OpenGL's first row is the bottom one.
        for (std::size_t i = 0; i < count; ++i) pixels[i * 4 + 3] = depths[i] >= 1.0f ? 0 : pixels[i * 4 + 3];
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        std::vector<unsigned char> tmp(row);
        // Swaps rows from both ends towards the middle: with 5 rows, 0 and 4 then 1 and 3 change
        // places, and row 2 stays.
        for (int y = 0; y < height / 2; ++y) {
            unsigned char* a = pixels.data() + row * static_cast<std::size_t>(y);
            unsigned char* b = pixels.data() + row * static_cast<std::size_t>(height - 1 - y);
            std::memcpy(tmp.data(), a, row);
            std::memcpy(a, b, row);
            std::memcpy(b, tmp.data(), row);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
    glDeleteFramebuffers(1, &fbo);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return pixels;
}

} // namespace bl
