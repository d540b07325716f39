/*
 * Records the vertex layout once in a vertex array; each draw then refills both buffers and draws
 * the indexed triangles. The caller puts a shader in use beforehand, and its input locations count
 * up from 0 in the order of the attributes.
 */
#include "engine/render/TriangleStream.h"

#include <GLES3/gl3.h>

namespace engine {

TriangleStream::TriangleStream(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers.data());
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    // The vertex array remembers this binding, so Draw binds only the vertex buffer by hand.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);

    GLuint location = 0;
    for (const auto& [offset, count, format] : attributes) {
        const bool isColor = format == Format::Color;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into a buffer in the guise of a pointer.
        const auto* start = reinterpret_cast<const void*>(offset);
        // isColor doubles as the flag for scaling: byte 255 reaches the shader as 1.0 and 51 as
        // 0.2.
        glVertexAttribPointer(location, count, isColor ? GL_UNSIGNED_BYTE : GL_FLOAT, isColor,
                              static_cast<GLsizei>(vertexSize), start);
        glEnableVertexAttribArray(location++);
    }
    glBindVertexArray(0);
}

TriangleStream::~TriangleStream() {
    glDeleteBuffers(2, _buffers.data());
    glDeleteVertexArrays(1, &_vertexArray);
}

void TriangleStream::Draw(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace engine
