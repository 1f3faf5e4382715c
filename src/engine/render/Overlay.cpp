/*
 * Gathers triangles into one shared vertex list and one index list, with a batch for each Add that
 * marks its run of indices. Textures are kept apart and outlast Clear, so their numbers stay valid
 * from frame to frame.
 */
#include "engine/render/Overlay.h"

#include <stdexcept>

namespace engine {

int Overlay::AddTexture(Bitmap bitmap)
{
    _textures.push_back(std::move(bitmap));
    return static_cast<int>(_textures.size()) - 1;
}

void Overlay::Clear()
{
    _batches.clear();
    _vertices.clear();
    _indices.clear();
}

void Overlay::Add(std::span<const OverlayVertex> vertices, std::span<const int> indices, int texture, const Rect& clip)
{
    if (texture < 0 || texture >= static_cast<int>(_textures.size())) {
        throw std::out_of_range("The overlay has no texture " + std::to_string(texture));
    }
    // Taken before the new vertices go in, to shift their indices into the shared list: after 4
    // earlier vertices, index 2 becomes 6.
    const int first = static_cast<int>(_vertices.size());
    _batches.push_back({texture, clip, _indices.size(), indices.size()});
    for (const int index : indices) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) {
            throw std::out_of_range("An overlay index is out of range");
        }
        _indices.push_back(first + index);
    }
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

} // namespace engine
