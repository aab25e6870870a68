/*
 * Holds triangles in OpenGL buffers and draws them in one of two ways, fixed by the constructor
 * used. A PrimitiveMesh is stored once and draw repeats it for each Instance, while a mesh built
 * from Vertex records carries its placement and look in the vertices and goes through drawPlaced.
 * Both feed colour, emission and params to locations 10 to 12, per copy or per vertex. A current
 * GL context is needed from construction to destruction.
 */
#include "platform/window/GlMesh.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdint>

namespace bl {
namespace {

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer.
const void* at(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

} // namespace

GlMesh::GlMesh(const PrimitiveMesh& mesh) : indexCount_(static_cast<int>(mesh.indices.size())) {
    using Vertex = PrimitiveMesh::Vertex;
    glGenVertexArrays(1, &vao_);
    // Bound first, so that the attribute setup and the index buffer below are recorded in this
    // vertex array.
    glBindVertexArray(vao_);

    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // Two floats are read starting at u, so the second coordinate must directly follow it in
    // Vertex.
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, u)));

    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &instances_);
    // Attributes 0 to 2 stay tied to vertices_, because each pointer call captures the buffer
    // bound at that moment. This buffer gets its storage in draw.
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    auto perCopy = [&](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, at(offset));
        // Advances the attribute once per copy instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    };
    // A matrix attribute takes one location per column: model fills 3 to 6 and normal 7 to 9.
    // Column 2 of model is location 5, 32 bytes into the matrix.
    for (GLuint c = 0; c < 4; ++c) perCopy(3 + c, 4, offsetof(Instance, model) + c * 4 * sizeof(float));
    for (GLuint c = 0; c < 3; ++c) perCopy(7 + c, 3, offsetof(Instance, normal) + c * 3 * sizeof(float));
    perCopy(10, 4, offsetof(Instance, color));
    perCopy(11, 4, offsetof(Instance, emission));
    perCopy(12, 4, offsetof(Instance, params));
    // Unbinding keeps later index buffer binds elsewhere from changing this vertex array.
    glBindVertexArray(0);
}

GlMesh::GlMesh(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices)
    : indexCount_(static_cast<int>(indices.size())), placed_(true) {
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    auto perVertex = [&](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride, at(offset));
    };
    perVertex(0, 3, offsetof(Vertex, position));
    perVertex(1, 3, offsetof(Vertex, normal));
    perVertex(2, 2, offsetof(Vertex, uv));
    // Locations 3 to 9 stay unused, as the vertices are already in place and need no matrices.
    perVertex(10, 4, offsetof(Vertex, color));
    perVertex(11, 4, offsetof(Vertex, emission));
    perVertex(12, 4, offsetof(Vertex, params));
    glGenBuffers(1, &indices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
}

void GlMesh::drawPlaced() {
    if (indexCount_ == 0 || !placed_) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

GlMesh::~GlMesh() {
    // Only the PrimitiveMesh constructor creates this buffer.
    if (instances_) glDeleteBuffers(1, &instances_);
    glDeleteBuffers(1, &indices_);
    glDeleteBuffers(1, &vertices_);
    glDeleteVertexArrays(1, &vao_);
}

// For meshes made from a PrimitiveMesh, whose constructor sets up instances_. The attribute
// pointers refer to the buffer's name, so they remain valid when its storage is replaced, and the
// instances array is free to change once this returns.
void GlMesh::draw(const Instance* instances, std::size_t count) {
    if (count == 0 || indexCount_ == 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    // A fresh store each draw, so the driver never waits for an earlier draw that reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), instances, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    glBindVertexArray(0);
}

} // namespace bl
