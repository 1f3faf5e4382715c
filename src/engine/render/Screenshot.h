#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/DrawStats.h"

#include <filesystem>

namespace engine {

/// The scene as a window of that size would show it. It needs no display: it draws with OpenGL off screen, or, where
/// there is none or SDL_RENDER_DRIVER says "software", with SDL's own renderer, whose edges are rougher.
struct Screenshot {
    Bitmap image;
    DrawStats stats;

    /// Throws `std::runtime_error` when nothing of that size can be drawn.
    static Screenshot Take(int width = 540, int height = 960);
    /// Writes a PNG file; throws `std::runtime_error` when it cannot.
    void Save(const std::filesystem::path& file);
};

} // namespace engine
