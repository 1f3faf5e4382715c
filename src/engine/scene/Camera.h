#pragma once

#include "engine/core/Math.h"
#include "engine/core/Shared.h"

namespace engine {

/// The size of the reference canvas, in canvas pixels. Canvas space has its origin in the middle and y up.
inline constexpr Vec2 CanvasSize{1080.0f, 1920.0f};

/// What part of the world the canvas shows.
class Camera {
public:
    static Camera& Main() { return Shared<Camera>(); }

    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position) { _position = position; }
    /// World units from the middle to the top edge.
    float HalfHeight() const { return _halfHeight; }
    void SetHalfHeight(float halfHeight) { _halfHeight = halfHeight; }
    float HalfWidth() const { return _halfHeight * Aspect(); }
    static float Aspect() { return CanvasSize.x / CanvasSize.y; }
    Rect View() const { return Rect::Around(_position, Vec2{HalfWidth(), _halfHeight} * 2.0f); }

    float PixelsPerUnit() const { return CanvasSize.y * 0.5f / _halfHeight; }
    Vec2 WorldToCanvas(Vec2 world) const { return (world - _position) * PixelsPerUnit(); }
    Vec2 CanvasToWorld(Vec2 canvas) const { return canvas / PixelsPerUnit() + _position; }

    /// Blurs the world and the canvases below `BlurredBelowOrder`.
    bool IsBlurred() const { return _blurred; }
    void SetBlurred(bool blurred) { _blurred = blurred; }
    static constexpr int BlurredBelowOrder = 10;

private:
    Vec2 _position{};
    float _halfHeight = 11.0f;
    bool _blurred = false;
};

} // namespace engine
