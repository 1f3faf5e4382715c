/*
 * Shows a fraction as part of the sweep the arc had at construction: with 270 degrees, 0.5 gives
 * 135.
 */
#include "foundation/widgets/XCurveSlider.h"

#include "engine/render/Arc.h"

namespace foundation {

XCurveSlider::XCurveSlider(engine::Arc& arc) : _arc(arc), _fullSweep(arc.SweepDegrees()) {}

void XCurveSlider::SetPercent(float percent)
{
    _percent = percent;
    // A NaN fails the comparison and so shows an empty bar.
    _arc.SetSweepDegrees(percent > 0.0f ? _fullSweep * engine::Clamp01(percent) : 0.0f);
}

} // namespace foundation
