/*
 * Keeps a picture's corners in one GL buffer and the indices that split each quad into two
 * triangles in another. The constructor binds both and describes the vertex layout; fill and draw
 * rely on those bindings staying in place. A picture is filled once, then drawn in ranges of
 * quads.
 */
#include "desktop/gl/QuadBuffer.h"

#include "desktop/gl/Shader.h"

#include <GLES3/gl3.h>
#include <bit>

namespace desktop {

using engine::Vertex;

namespace {

constexpr std::array<GLuint, 6> triangleCorners{0, 1, 2, 0, 2, 3};

/// OpenGL takes a place in a buffer as a pointer.
const void* byteOffset(std::size_t bytes) {
    return std::bit_cast<const void*>(bytes);
}

void describe(Shader::Attribute attribute, GLint parts, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, parts, type, type != GL_FLOAT, sizeof(Vertex), byteOffset(offset));
}

} // namespace

QuadBuffer::QuadBuffer() {
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(target, buffer);
    }
    describe(Shader::position, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(Shader::uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describe(Shader::color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void QuadBuffer::fill(std::span<const engine::Quad> quads) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= indexedQuads_)
        return;
    // Indices depend only on the number of quads, so they are kept and grow to powers of two: 5
    // quads make room for 8. Quad 1 gets 4, 5, 6, 4, 6, 7.
    indexedQuads_ = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads_; ++quad)
        for (const GLuint corner : triangleCorners)
            indices.push_back(4 * quad + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

// A quad takes six indices of 4 bytes, so quad 2 starts at byte 48.
void QuadBuffer::draw(std::size_t first, std::size_t count) const {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * triangleCorners.size()), GL_UNSIGNED_INT,
                   byteOffset(first * sizeof triangleCorners));
}

} // namespace desktop
