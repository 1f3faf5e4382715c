#pragma once

#include "engine/render/Mesh.h"
#include "engine/ui/Image.h"
#include "kit/Place.h"
#include "kit/Theme.h"

namespace kit {

/// Any picture, kept in shape; by default at its own size. The empty name leaves it to be set later.
engine::ui::Image& Art(Parent parent, std::string_view picture, const Place& place = {});
/// The same in a square.
engine::ui::Image& Icon(Parent parent, std::string_view picture, float size = 96.0f, const Place& place = {});

/// A picture stretched over the whole parent.
engine::ui::Image& Backdrop(Parent parent, std::string_view picture = "ui/dusk");
/// A colour over the whole parent that also stops the pointer.
engine::ui::Image& Shade(Parent parent, engine::Color color = color::Dim);

/// Flat shapes in any colour; by default all of the parent.
engine::ui::Image& Solid(Parent parent, engine::Color color, const Place& place = {});
engine::ui::Image& Rounded(Parent parent, engine::Color color, const Place& place = {});
engine::ui::Image& Capsule(Parent parent, engine::Color color, const Place& place = {});
engine::ui::Image& Disc(Parent parent, engine::Color color, const Place& place = {});
/// A rounded line around the parent, to mark it as chosen.
engine::ui::Image& Outline(Parent parent, engine::Color color = color::Gold);
/// A thin rule across a column.
engine::ui::Image& Divider(Parent parent);

/// A soft light, and slowly turning rays, to put behind a prize.
engine::ui::Image& Glow(Parent parent, engine::Color color, float size, const Place& place = {});
engine::Mesh& Rays(Parent parent, engine::Color color, float size, const Place& place = {});
/// The rays standing still, for a screen that waits for the player: once nothing on it moves, it is kept as a picture
/// and costs next to nothing to show.
engine::Mesh& StillRays(Parent parent, engine::Color color, float size, const Place& place = {});
/// For a screen that opens in the middle of play: has a glow of that size rasterised ahead.
void PreloadGlow(Vec2 size);

/// A picture whose border of that width does not stretch.
engine::ui::Image& Sliced(Parent parent, engine::Picture picture, float border, const Place& place = {});

} // namespace kit
