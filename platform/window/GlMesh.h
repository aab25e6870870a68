#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/window/PrimitiveMesh.h"

namespace bl {

// One shape on the GPU: its vertex and index buffers in a vertex array, plus a buffer of per-copy
// data so that every copy of the shape in a frame goes out in one instanced draw.
class GlMesh {
public:
    // Per copy: where it is, how its normals turn, its colours and flags. Laid out as the shaders'
    // instance attributes (locations 3 to 12).
    struct Instance {
        float model[16];
        float normal[9];
        float color[4];
        float emission[4];
        float params[4]; // x: moving picture, y: unlit, z: a seed that sets pictures apart,
                         // w: metres per repeat of the picture (0: the mesh's own coordinates)
    };

    // A vertex of a mesh already placed in the world (merged parts): the per-copy colours and flags
    // ride on each vertex instead (locations 0 to 2 and 10 to 12); drawn by a shader that does
    // not place it.
    struct Vertex {
        float position[3];
        float normal[3];
        float uv[2];
        float color[4];
        float emission[4];
        float params[4];
    };

    explicit GlMesh(const PrimitiveMesh& mesh);
    GlMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void draw(const Instance* instances, std::size_t count);
    // Draws a mesh built from placed vertices once, as it stands in the world.
    void drawPlaced();
    int indexCount() const { return indexCount_; }

private:
    unsigned vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    int indexCount_ = 0;
    bool placed_ = false;
};

} // namespace bl
