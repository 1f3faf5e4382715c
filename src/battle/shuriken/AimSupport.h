#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Line;
}

namespace battle {

/// The dotted line that shows where a shuriken would fly: from the muzzle to the first thing in its way, and on along
/// its rebounds, the last of which fades out. Its object stands where the character does.
class AimSupport final : public engine::Component {
public:
    AimSupport();

    /// Starts the default guide, which appears after a moment. Angles are degrees.
    void Init(float startAngle);
    /// Turns the muzzle.
    void SetRotate(float angle);
    /// Aims, and redraws at once.
    void SetDirection(engine::Vec2 direction);
    void SetActive(bool active);
    /// `bounce` is the number of segments; the default aim shows only a stub of the last.
    void SetBounceNumber(int bounce, bool defaultAim);
    void ResetAim() { SetRotate(_startAngle); }

    /// In the order of the flight. Those not in use have no points.
    const std::vector<engine::Line*>& Lines() const { return _lines; }

private:
    void LateUpdate() override;

    void updateBounce();

    engine::Object& _startPosition;
    std::vector<engine::Line*> _lines;
    engine::Vec2 _currentDirection{0.0f, -1.0f};
    float _startAngle = 0.0f;
    bool _enableBounce = false;
    bool _isDefaultAim = true;
    engine::TaskGroup _appearing;
};

} // namespace battle
