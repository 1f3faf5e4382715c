#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

struct PictureSource;

/// The whole frame, at about that many pixels to an art unit. The colour at the edges is bled into the clear pixels
/// next to them. Throws `ResourceError` for a picture that cannot be drawn.
Bitmap RasterisePicture(const PictureSource& source, float density);

/// Without its clear margins, but for one pixel that keeps the edges soft; empty when all is clear. A further pixel
/// all round, which `area` does not count, repeats the edge, so that sampling never reaches a neighbour in the atlas.
Bitmap TrimmedAndPadded(const Bitmap& bitmap);

void Whiten(Bitmap& bitmap);
void Premultiply(Bitmap& bitmap);

} // namespace engine
