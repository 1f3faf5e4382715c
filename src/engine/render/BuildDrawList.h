#pragma once

namespace engine {

class DrawList;

/// Fills the list with the scene as it is now: the field, then the canvases. `pixelSize` is as for `DrawList::Clear`.
void BuildDrawList(DrawList& list, float pixelSize = 1.0f);

} // namespace engine
