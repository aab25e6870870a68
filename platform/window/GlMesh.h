#pragma once
#include <cstddef>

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

    explicit GlMesh(const PrimitiveMesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void draw(const Instance* instances, std::size_t count);
    int indexCount() const { return indexCount_; }

private:
    unsigned vao_ = 0, vertices_ = 0, indices_ = 0, instances_ = 0;
    int indexCount_ = 0;
};

} // namespace bl
