#pragma once

#include "engine/core/Math.h"
#include "engine/core/Shared.h"

#include <algorithm>
#include <optional>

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

    /// How wide a band of canvas space the window shows, at most: by default the canvas alone. A tool asks for more, so
    /// that the world fills the window's sides too; the canvases of the interface stay where they are.
    float ShownWidth() const { return std::max(_shownWidth, CanvasSize.x); }
    void SetShownWidth(float width) { _shownWidth = width; }
    /// The band that a target of that size shows: never narrower than the canvas, nor wider than the target.
    Vec2 ShownSizeOn(Vec2 targetSize) const
    {
        const float fitting = targetSize.y > 0.0f ? targetSize.x / targetSize.y * CanvasSize.y : CanvasSize.x;
        return {std::clamp(fitting, CanvasSize.x, ShownWidth()), CanvasSize.y};
    }

    /// Blurs the world and the canvases below `BlurredBelowOrder`.
    bool IsBlurred() const { return _blurred; }
    void SetBlurred(bool blurred) { _blurred = blurred; }
    static constexpr int BlurredBelowOrder = 10;
    /// The world and the canvases below that sort order are one still picture while what they draw stays the same,
    /// such as a run that stands still under a dialog: kept, it is drawn again only when it changes.
    std::optional<int> StillBelowOrder() const { return _stillBelow; }
    void SetStillBelowOrder(std::optional<int> order) { _stillBelow = order; }

private:
    Vec2 _position{};
    float _halfHeight = 11.0f;
    float _shownWidth = 0.0f;
    bool _blurred = false;
    std::optional<int> _stillBelow;
};

} // namespace engine
