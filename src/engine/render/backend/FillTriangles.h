#pragma once

#include <SDL.h>

#include <cstdint>
#include <span>

namespace engine {

/// Pixels in the fast layout, alpha not multiplied in: each a word of alpha, red, green and blue from the top byte
/// down. `area` is where they lie on the target; `pitch` counts pixels.
struct FilledPixels {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    SDL_Rect area{};
};

/// Fills the triangles, in order, each blended over what is there as SDL blends: a pixel is a triangle's when its
/// middle lies inside, or on a left or top edge, so triangles that share an edge fill each pixel along it once. The
/// colours at the corners are mixed across the triangle as OpenGL mixes them.
void FillTriangles(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const FilledPixels& into);

} // namespace engine
