#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A frame that was read back from GL.
struct Picture {
    /// In pixels from the bottom left. Throws outside the picture.
    Color At(int x, int y) const;

    /// Throws when the file cannot be written.
    void SavePng(const std::string& fileName) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels{};  ///< Red, green, blue and a byte without meaning; the bottom row first.
};

}  // namespace engine
