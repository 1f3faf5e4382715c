/*
 * Compares positions with a rectangle around the main camera, scaled from its current view.
 */
#include "foundation/utils/PlayfieldBounds.h"

#include "engine/scene/Camera.h"

namespace foundation {

namespace {

engine::Vec2 clampToView(engine::Vec2 pos, float margin)
{
    const engine::Camera& camera = engine::Camera::Main();
    // Half a view of 10 by 5 with a margin of 0.9 reaches 9 by 4.5 from the centre.
    const engine::Vec2 reach = engine::Vec2{camera.HalfWidth(), camera.HalfHeight()} * margin;
    return glm::clamp(pos, camera.Position() - reach, camera.Position() + reach);
}

} // namespace

engine::Vec2 PlayfieldBounds::Clamp(engine::Vec2 pos)
{
    return clampToView(pos, PlayMargin);
}

bool PlayfieldBounds::IsOutside(engine::Vec2 pos)
{
    // Clamping changes only positions beyond the limits.
    return clampToView(pos, StrayMargin) != pos;
}

} // namespace foundation
