/*
 * Reads single colours from a picture and writes it as a PNG file, turning its rows over and
 * dropping the fourth byte of each pixel on the way.
 */
#include "engine/render/Picture.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace engine {

namespace {

constexpr int BytesPerPixel = 4;

}  // namespace

Color Picture::At(int x, int y) const {
    if (x < 0 || x >= width || y < 0 || y >= height) throw std::out_of_range("the point is outside the picture");
    // The cast comes before the product, so the offset is not worked out in int.
    const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * BytesPerPixel];
    const auto channel = [&](int index) { return static_cast<float>(pixel[index]) / 255; };
    return {channel(0), channel(1), channel(2)};
}

void Picture::SavePng(const std::string& fileName) const {
    std::vector<std::uint8_t> rows;
    // The pixels start with the bottom row, while an SDL surface starts with the top one.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * BytesPerPixel];
            rows.insert(rows.end(), pixel, pixel + 3);
        }
    }
    // The surface borrows `rows` instead of copying it, so `rows` must outlive it. The rows are
    // packed, hence a pitch of three bytes per pixel.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), fileName.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", fileName, SDL_GetError()));
    }
}

}  // namespace engine
