#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace engine {

/// GL's buffers for triangles that are sent anew for every call. It must not outlive the GL context it was made in.
class TriangleStream {
public:
    enum class Format { Floats, Color };

    /// One input of the vertex shader. A colour is bytes, which the shader sees as 0 to 1.
    struct Attribute {
        std::size_t offset;
        int count;
        Format format = Format::Floats;
    };

    /// The attributes are in order of their locations.
    TriangleStream(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    TriangleStream(const TriangleStream&) = delete;
    TriangleStream& operator=(const TriangleStream&) = delete;
    ~TriangleStream();

    /// With the shader that is in use.
    void Draw(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) const;

private:
    unsigned _vertexArray = 0;
    std::array<unsigned, 2> _buffers{};  ///< Vertices and indices.
};

}  // namespace engine
