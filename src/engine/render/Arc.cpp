/*
 * Turns an arc into strokes, one for the whole sweep or one per dash. The sweep is held to one
 * turn either way, then each piece is sampled into points along the line's middle. The pieces
 * share one point buffer, refilled for each.
 */
#include "engine/render/Arc.h"

namespace engine {

namespace {
constexpr float FullTurn = 360.0f;
/// How far a segment may stray from the true circle, in canvas pixels.
constexpr float Tolerance = 0.15f;
constexpr int MostSegments = 256;
} // namespace

void Arc::Draw(DrawList& list, const DrawContext& context)
{
    const float sweep = std::clamp(_options.sweepDegrees, -FullTurn, FullTurn);
    if (_options.dashes <= 0) {
        drawPiece(list, context, _options.startDegrees, sweep);
        return;
    }
    // With a share below 1 a gap follows each dash, the last too: 360 degrees in 4 dashes at 0.6
    // draws 54 and skips 36.
    const float stretch = sweep / float(_options.dashes);
    for (int dash = 0; dash < _options.dashes; ++dash) {
        drawPiece(list, context, _options.startDegrees + stretch * float(dash), stretch * _options.dashShare);
    }
}

void Arc::drawPiece(DrawList& list, const DrawContext& context, float start, float sweep)
{
    const float outerRadius = (_options.radius + _options.width * 0.5f) * Length(context.toCanvas.x);
    // A chord across angle t strays about r * t * t / 8, solved here for 1 / t: 120 pixels give 10
    // per radian, so 63 for a full turn.
    const float segmentsPerRadian = std::sqrt(outerRadius / (8.0f * Tolerance));
    const int segments = std::clamp(CeilToInt(std::abs(sweep) * DegToRad * segmentsPerRadian), 1, MostSegments);
    _stroke.clear();
    for (int i = 0; i <= segments; ++i) {
        _stroke.push_back({Direction(start + sweep * float(i) / float(segments)) * _options.radius, _options.width});
    }
    const StrokeEnds openEnds = _options.roundEnds ? StrokeEnds::Round : StrokeEnds::Flat;
    list.AddStroke(_stroke, std::abs(sweep) < FullTurn ? openEnds : StrokeEnds::Closed, context.toCanvas,
                   {context.Faded(GetColor()), _options.blend});
}

} // namespace engine
