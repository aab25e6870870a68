#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/window/DrawList.h"
#include "platform/window/GlMesh.h"
#include "platform/window/PrimitiveMesh.h"

namespace bl {

class Transform;

// Merges the parts of each item (the opaque shapes under one hierarchy root) into world-space
// meshes, and the merged items standing near each other into one mesh per picture and patch of
// floor (`cellSize` metres square), so that a room of placed items is a few dozen draws instead of
// one per part: on a software renderer each draw has a fixed cost that dwarfs its few triangles.
// Patches are what is culled; one is rebuilt when an item in it is merged or leaves the merge.
//
// When to rebuild: every frame the parts of each root are compared with what was baked (which
// renderers, where, what material; a part that moved by a hair, as resting bodies do, has not moved).
// Any difference makes the root restless: its parts are drawn one
// by one, as before, until they have stood unchanged for `settleFrames` frames, and only then baked
// again. Placed items move rarely, so they spend nearly all their life merged; an item in the
// player's hands or a walking character changes every frame and is never baked at all, so nothing
// is rebuilt per frame. Roots larger than `maxRadius` (the building) are never merged either: their
// parts are culled one by one, which pays better than one mesh that is always in view.
class ItemMerger {
public:
    struct Batch {
        std::string texture;
        std::vector<GlMesh::Vertex> vertices;
        std::vector<std::uint32_t> indices;
        Vec3 boundsMin, boundsMax;
    };
    // The merged items of one patch of floor that show one picture, as one mesh.
    struct Chunk {
        std::string texture;
        std::vector<GlMesh::Vertex> vertices;
        std::vector<std::uint32_t> indices;
        Vec3 boundsMin, boundsMax;
        std::vector<std::uint64_t> bakes; // which bakes of which items it holds
        std::unique_ptr<GlMesh> gpu;      // uploaded by the renderer on first draw
    };
    struct Group {
        const Transform* root = nullptr;
        Vec3 boundsMin, boundsMax; // of every part this frame
        bool merged = false;       // its parts are drawn from `batches`
        bool itemSized = false;    // no larger across than 2 * maxRadius
        bool seen = false;
        int stillFrames = 0;
        std::uint64_t bake = 0;    // tells this group's batches from every earlier bake
        std::vector<Batch> batches;
        std::vector<DrawList::Item> baked; // the parts as they were when compared last
    };

    // Parts whose placing moved by no more than this (metres, or the matrix's unit-free turn and
    // scale) since they were baked count as unchanged.
    static constexpr float kStillTolerance = 1e-4f;

    int settleFrames = 30;
    float cellSize = 2.0f;
    float maxRadius = 3.0f;
    bool enabled = true;

    // Sorts this frame's opaque items: the parts of merged roots are left to the batches, every
    // other item is listed in `loose`. Groups of roots that are gone are forgotten.
    void update(const std::vector<DrawList::Item>& opaque, std::vector<const DrawList::Item*>& loose);

    // Every root drawn this frame, merged or not (for the contact shadows).
    const std::vector<Group*>& groups() const { return current_; }
    // The merged meshes to draw this frame.
    std::vector<Chunk*>& chunks() { return chunkList_; }

    // A part's triangles in world space with its colours, as the shaders draw it unmerged.
    static void bake(const DrawList::Item& item, const PrimitiveMesh& shape, Batch& into);
    // The unit shape an item draws (cached per kind).
    const PrimitiveMesh& shapeOf(const DrawList::Item& item);

private:
    static bool samePart(const DrawList::Item& a, const DrawList::Item& b);
    void rebuild(Group& group);
    void gatherChunks();

    std::unordered_map<const Transform*, std::unique_ptr<Group>> groups_;
    std::vector<Group*> current_;
    std::unordered_map<const Transform*, std::vector<const DrawList::Item*>> parts_;
    std::map<std::tuple<int, int, int>, PrimitiveMesh> shapes_;
    struct Pending {
        std::vector<const Batch*> batches;
        std::vector<std::uint64_t> bakes;
    };
    std::map<std::tuple<std::string, int, int>, Chunk> chunks_;
    std::map<std::tuple<std::string, int, int>, Pending> pending_;
    std::vector<Chunk*> chunkList_;
    std::uint64_t bakes_ = 0;
};

} // namespace bl
