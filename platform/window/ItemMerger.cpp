/*
 * Groups a frame's opaque items by root and replaces the parts of roots that have stood still with
 * joined world-space meshes. A call to update compares a root's parts with the copies kept from
 * earlier frames, bakes a settled root into one batch per texture, and lists in loose whatever
 * must still be drawn singly. It ends in gatherChunks, which joins the batches of neighbouring
 * roots into chunks keyed by texture and floor cell. Groups and chunks last between frames, but
 * loose points into the caller's vector, which has to outlive its use.
 */
#include "platform/window/ItemMerger.h"

#include <algorithm>
#include <cmath>

namespace bl {
namespace {

using Item = DrawList::Item;
using Shape = DrawList::Shape;

// Video and mesh parts of a root are still compared and counted in its bounds, but stay in loose
// when the rest is merged.
bool mergeable(const Item& item) { return item.root && !item.video && item.shape != Shape::Mesh; }

void grow(Vec3& min, Vec3& max, Vec3 lo, Vec3 hi) {
    min = {std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z)};
    max = {std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z)};
}

} // namespace

// Here a is this frame's part and b the copy kept in the group. A version of 0 proves nothing, so
// such items go on to the comparison field by field.
bool ItemMerger::samePart(const Item& a, const Item& b) {
    // Gathered items carry a version that changes with anything drawn of them.
    if (a.version != 0 && a.source == b.source && a.version == b.version) return true;
    // A body at rest that the physics still nudges by a hair each frame stands still as far as the
    // eye can tell: its merged mesh stays within the tolerance of where it really is, as the
    // comparison is with the pose it was baked at.
    bool still = true;
    // The kept copy is not refreshed while the parts count as the same, so small steps add up: a
    // part drifting 0.00004 a frame is 0.00012 away on the third and has moved.
    for (std::size_t i = 0; still && i < a.model.m.size(); ++i) still = std::abs(a.model.m[i] - b.model.m[i]) <= kStillTolerance;
    return still && a.source == b.source && a.shape == b.shape && a.capsuleRadius == b.capsuleRadius &&
           a.segments == b.segments && a.color == b.color && a.emission == b.emission && a.tiling == b.tiling &&
           a.unlit == b.unlit && a.texture == b.texture && a.mirrored == b.mirrored;
}

const PrimitiveMesh& ItemMerger::shapeOf(const Item& item) {
    // Radii are rounded to 64ths so that nearly equal capsules share one cached mesh: 0.3 gives
    // lround(19.2) = 19, built with radius 19/64 = 0.296875.
    const int capsule = item.shape == Shape::Capsule ? static_cast<int>(std::lround(item.capsuleRadius * 64)) : 0;
    const int n = item.segments;
    auto [it, fresh] = shapes_.try_emplace({static_cast<int>(item.shape), capsule, n});
    if (fresh) {
        switch (item.shape) {
        case Shape::Box: it->second = PrimitiveMesh::box(); break;
        case Shape::Plane: it->second = PrimitiveMesh::plane(); break;
        case Shape::Cylinder: it->second = PrimitiveMesh::cylinder(n); break;
        case Shape::Sphere: it->second = PrimitiveMesh::sphere(n / 2, n); break;
        case Shape::Capsule: it->second = PrimitiveMesh::capsule(static_cast<float>(capsule) / 64, 1, n / 2, n); break;
        case Shape::Mesh: break; // never merged
        }
    }
    return it->second;
}

void ItemMerger::bake(const Item& item, const PrimitiveMesh& shape, Batch& into) {
    // The shape's indices count from 0 and are shifted by the vertices already in the batch, so
    // this is read before the loop adds more.
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    // Column lengths are the part's size along its own axes, which makes the tiling count in world
    // units: a position of 0.5 on an axis scaled to 4, with tiling 2, gives 0.5 * 4 / 2 = 1.
    const Vec3 scale{item.model.column(0).length(), item.model.column(1).length(), item.model.column(2).length()};
    for (const auto& v : shape.vertices) {
        GlMesh::Vertex out{};
        const Vec3 p = item.model.transformPoint(v.position);
        // As the shader turns normals: not normalised here, so the light falls alike.
        const Vec3 n = item.normal.transformDirection(v.normal);
        out.position[0] = p.x, out.position[1] = p.y, out.position[2] = p.z;
        out.normal[0] = n.x, out.normal[1] = n.y, out.normal[2] = n.z;
        out.uv[0] = v.u, out.uv[1] = v.v;
        if (item.tiling > 0) {
            // The tiled picture's coordinates, laid as the shader lays them on a lone part.
            const Vec3 q{v.position.x * scale.x, v.position.y * scale.y, v.position.z * scale.z};
            const Vec3 a{std::abs(v.normal.x), std::abs(v.normal.y), std::abs(v.normal.z)};
            float s, t;
            if (a.y >= a.x && a.y >= a.z) s = q.x, t = q.z;
            else if (a.x >= a.z) s = q.z, t = q.y;
            else s = q.x, t = q.y;
            out.uv[0] = s / item.tiling, out.uv[1] = t / item.tiling;
        }
        std::copy_n(&item.color.r, 4, out.color);
        std::copy_n(&item.emission.r, 4, out.emission);
        out.params[1] = item.unlit ? 1.0f : 0.0f;
        into.vertices.push_back(out);
    }
    // World space has no mirror: a mirrored part's triangles are turned round to face out again.
    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        const std::uint32_t a = shape.indices[i], b = shape.indices[i + 1], c = shape.indices[i + 2];
        if (item.mirrored) into.indices.insert(into.indices.end(), {base + a, base + c, base + b});
        else into.indices.insert(into.indices.end(), {base + a, base + b, base + c});
    }
    grow(into.boundsMin, into.boundsMax, item.boundsMin, item.boundsMax);
}

void ItemMerger::rebuild(Group& group) {
    group.batches.clear();
    group.bake = ++bakes_;
    for (const Item& part : group.baked) {
        if (!mergeable(part)) continue;
        auto batch = std::find_if(group.batches.begin(), group.batches.end(),
                                  [&](const Batch& b) { return b.texture == part.texture; });
        if (batch == group.batches.end()) {
            group.batches.push_back({});
            batch = group.batches.end() - 1;
            batch->texture = part.texture;
            // bake only widens the box, so it has to start from a real part and not from the
            // corners of an empty batch.
            batch->boundsMin = part.boundsMin;
            batch->boundsMax = part.boundsMax;
        }
        bake(part, shapeOf(part), *batch);
    }
}

void ItemMerger::update(const std::vector<Item>& opaque, std::vector<const Item*>& loose) {
    loose.clear();
    current_.clear();
    for (auto& [root, list] : parts_) list.clear();
    for (const Item& item : opaque) {
        if (!item.root) {
            loose.push_back(&item);
            continue;
        }
        auto& list = parts_[item.root];
        if (list.empty()) {
            auto& group = groups_[item.root];
            if (!group) {
                group = std::make_unique<Group>();
                group->root = item.root;
            }
            current_.push_back(group.get());
        }
        list.push_back(&item);
    }
    for (Group* group : current_) {
        group->seen = true;
        const auto& parts = parts_[group->root];
        // Parts are matched by position in the list, so a change in their order also counts as a
        // difference.
        bool same = parts.size() == group->baked.size();
        for (std::size_t i = 0; same && i < parts.size(); ++i) same = samePart(*parts[i], group->baked[i]);
        group->boundsMin = parts.front()->boundsMin;
        group->boundsMax = parts.front()->boundsMax;
        for (const Item* p : parts) grow(group->boundsMin, group->boundsMax, p->boundsMin, p->boundsMax);
        const Vec3 extent = group->boundsMax - group->boundsMin;
        // Half the diagonal serves as the radius: an extent of 4 x 2 x 4 has length 6, giving 3,
        // which still fits a maxRadius of 3.
        const bool small = extent.length() * 0.5f <= maxRadius;
        group->itemSized = small;
        if (!same) {
            group->baked.clear();
            for (const Item* p : parts) group->baked.push_back(*p);
            group->stillFrames = 0;
            group->merged = false;
            group->batches.clear();
        } else if (group->stillFrames < settleFrames) {
            ++group->stillFrames;
        }
        // With settleFrames at 30, the frame that finds a difference sets the count to 0 and the
        // 30th unchanged frame after it merges. This is decided before loose is filled, so a part
        // goes either to loose or to a batch in that same frame.
        if (!group->merged && enabled && small && group->stillFrames >= settleFrames) {
            rebuild(*group);
            group->merged = true;
        }
        // The still count survives switching off, so roots that stayed put merge at once when
        // enabled is set again.
        if (!enabled) group->merged = false;
        if (!group->merged) group->batches.clear();
        for (const Item* p : parts)
            if (!group->merged || !mergeable(*p)) loose.push_back(p);
    }
    // Roots not drawn this frame may be gone: their meshes go with them.
    std::erase_if(groups_, [](auto& entry) {
        const bool keep = entry.second->seen;
        entry.second->seen = false;
        return !keep;
    });
    std::erase_if(parts_, [](auto& entry) { return entry.second.empty(); });
    // This comes last because it collects pointers to batches, which the loop and the erasing
    // above may destroy or replace.
    gatherChunks();
}

void ItemMerger::gatherChunks() {
    for (auto& [key, p] : pending_) {
        p.batches.clear();
        p.bakes.clear();
    }
    for (const Group* group : current_) {
        if (!group->merged) continue;
        const Vec3 centre = (group->boundsMin + group->boundsMax) * 0.5f;
        // A plain cast would round towards zero: with cells of 2, centres at -0.5 and 0.5 belong
        // to cells -1 and 0, but a cast would put both in 0.
        const int cx = static_cast<int>(std::floor(centre.x / cellSize)), cz = static_cast<int>(std::floor(centre.z / cellSize));
        for (const Batch& batch : group->batches) {
            Pending& p = pending_[{batch.texture, cx, cz}];
            p.batches.push_back(&batch);
            p.bakes.push_back(group->bake);
        }
    }
    chunkList_.clear();
    for (auto it = pending_.begin(); it != pending_.end();) {
        const Pending& p = it->second;
        if (p.batches.empty()) {
            // No merged item has its centre in this patch any more. The chunk goes first, because
            // its key is read through the entry erased next.
            chunks_.erase(it->first);
            it = pending_.erase(it);
            continue;
        }
        Chunk& chunk = chunks_[it->first];
        if (chunk.bakes != p.bakes) {
            // An item of this patch came or went: lay its meshes end to end again.
            chunk.texture = std::get<0>(it->first);
            chunk.bakes = p.bakes;
            chunk.vertices.clear();
            chunk.indices.clear();
            chunk.gpu.reset();
            chunk.boundsMin = p.batches.front()->boundsMin;
            chunk.boundsMax = p.batches.front()->boundsMax;
            for (const Batch* b : p.batches) {
                const auto base = static_cast<std::uint32_t>(chunk.vertices.size());
                chunk.vertices.insert(chunk.vertices.end(), b->vertices.begin(), b->vertices.end());
                for (std::uint32_t i : b->indices) chunk.indices.push_back(base + i);
                grow(chunk.boundsMin, chunk.boundsMax, b->boundsMin, b->boundsMax);
            }
        }
        // Map entries keep their address, so this pointer holds until a later update drops the
        // chunk.
        chunkList_.push_back(&chunk);
        ++it;
    }
}

} // namespace bl
