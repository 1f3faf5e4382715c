#pragma once

#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <span>
#include <vector>

namespace engine::ui {
class Image;
}

namespace battle {

/// The canvas between the field and the interface on which a boss's ink lands, stays a while and fades.
class InkScreenOverlay final : public engine::Component {
public:
    static constexpr int CanvasSortingOrder = 9;
    static constexpr float TravelStartScale = 0.15f;
    /// How much of its diameter a blob's centre keeps from the screen's edges.
    static constexpr float EdgeInsetFraction = 0.3f;

    InkScreenOverlay();

    /// Throws blobs from a point of the field to random spots of the screen. Without sprites they are black squares.
    void SpawnInk(int count, float worldDiameter, float holdSeconds, float fadeSeconds,
                  std::span<const engine::Picture> sprites, engine::Vec2 originWorld, float travelSeconds,
                  float staggerSeconds);

private:
    void OnDisable() override;

    engine::ui::Image& takeBlob();
    void recycle(engine::ui::Image& blob);

    std::vector<engine::ui::Image*> _free;
    std::vector<engine::ui::Image*> _inUse;
};

} // namespace battle
