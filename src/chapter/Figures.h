#pragma once

#include "engine/render/Picture.h"

#include <string>
#include <string_view>

namespace chapter {

/// Has every picture that a rig can show rasterised at `scale` canvas pixels to an art unit before the next frame is
/// shown, for a figure that a screen or a wave draws larger than the field does. `skin` is as for `Rig::SetSkin`.
void PreloadFigure(std::string_view rig, float scale,
                   engine::Picture::Variants variants = engine::Picture::Variants::Plain, std::string_view skin = {});

/// The skin that the worn character gives a figure of that rig, or none.
std::string WornSkin(std::string_view rig);

} // namespace chapter
