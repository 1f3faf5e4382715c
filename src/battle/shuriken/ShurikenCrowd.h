#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace battle {

/// Thins the shurikens out as more of them fly. A late fight throws a hundred at once, and at full strength they, and
/// the sparks and rings that their bounces set off, would bury the enemies they strike: from a dozen in the air they
/// are drawn fainter together, so that the figures stand out of the stream. On the object that holds the shurikens;
/// it changes only how they are drawn.
class ShurikenCrowd final : public engine::Component {
public:
    /// At most this many in the air is a calm field, drawn at full strength.
    static constexpr int Calm = 10;
    /// From this many on, the field is crowded and the shurikens are drawn at `CrowdedAlpha`.
    static constexpr int Crowded = 50;
    static constexpr float CrowdedAlpha = 0.45f;
    /// What the bounces set off is drawn at this on a crowded field.
    static constexpr float CrowdedBounceAlpha = 0.6f;

    ShurikenCrowd(engine::CanvasGroup& shurikens, engine::CanvasGroup& bounceEffects)
        : _shurikens(shurikens), _bounceEffects(bounceEffects)
    {
    }

    /// 0 on a calm field, 1 on a crowded one, followed smoothly.
    float Crowding() const { return _crowding; }

private:
    void LateUpdate() override;

    engine::CanvasGroup& _shurikens;
    engine::CanvasGroup& _bounceEffects;
    float _crowding = 0.0f;
};

} // namespace battle
