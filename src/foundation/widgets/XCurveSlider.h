#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Arc;
}

namespace foundation {

/// A curved progress bar. The arc's sweep, as it is handed over, is the full bar.
class XCurveSlider final : public engine::Component {
public:
    explicit XCurveSlider(engine::Arc& arc);

    float Percent() const { return _percent; }
    /// 1 is full. The value is kept as given, and clamped only for showing.
    void SetPercent(float percent);

private:
    engine::Arc& _arc;
    float _fullSweep = 0.0f;
    float _percent = 1.0f;
};

} // namespace foundation
