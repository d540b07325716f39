#pragma once

#include <array>

namespace engine {

/// A framebuffer with several samples to a pixel, in which the world's edges come out smooth. The interface smooths its
/// own edges and is drawn afterwards, at a quarter of the cost.
class SmoothTarget {
public:
    SmoothTarget(int width, int height);
    SmoothTarget(const SmoothTarget&) = delete;
    SmoothTarget& operator=(const SmoothTarget&) = delete;
    ~SmoothTarget();

    bool HasSize(int width, int height) const { return width == _width && height == _height; }

    void Bind() const;

    /// Averages the samples into the window's framebuffer, and leaves that bound.
    void Resolve() const;

private:
    int _width;
    int _height;
    std::array<unsigned, 2> _framebuffers{};
    std::array<unsigned, 3> _renderbuffers{};
};

}  // namespace engine
