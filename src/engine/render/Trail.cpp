#include "engine/render/Trail.h"

#include "engine/core/Shared.h"
#include "engine/core/WorkerPool.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {
/// The cosine of the sharpest turn that one stroke takes. A bounce would fold it over itself.
constexpr float SharpestTurn = 0.7f;

/// The points of the stroke being drawn. All the trails that one thread draws share them, so they stay in its cache
/// from one to the next.
struct TrailStroke {
    std::vector<StrokePoint> points;
};
} // namespace

void Trail::LateUpdate()
{
    const double now = Time::Precise(_options.clock);
    if (!_marks.empty() && _marks.back().time == now) {
        _marks.pop_back();
    }
    _marks.push_back({GetObject().DrawTransform().origin, now});
    std::size_t expired = 0;
    while (expired + 1 < _marks.size() && now - _marks[expired + 1].time >= _options.seconds) {
        ++expired;
    }
    _marks.erase(_marks.begin(), _marks.begin() + std::ptrdiff_t(expired));
}

void Trail::FetchForDraw() const
{
    FetchLines(_marks.data(), _marks.size() * sizeof(Mark));
}

void Trail::Draw(DrawList& list, const DrawContext& context)
{
    // A mark is a rib of the stroke, about half a sprite's work.
    SetDrawCost(_marks.size() / 2 + 1);
    std::vector<StrokePoint>& stroke = Shared<PerLane<TrailStroke>>().Mine().points;
    stroke.clear();
    const double now = Time::Precise(_options.clock);
    const Color end = _options.endColor.value_or(_options.startColor.WithAlpha(0.0f));
    Vec2 heading{};
    for (std::size_t i = 0; i < _marks.size(); ++i) {
        const auto age = float(now - _marks[i].time);
        Vec2 position = _marks[i].position;
        if (age > _options.seconds && i + 1 < _marks.size()) {
            const float t = InverseLerp(age, float(now - _marks[i + 1].time), _options.seconds);
            position = Lerp(position, _marks[i + 1].position, t);
        }
        const Vec2 step = stroke.empty() ? Vec2{} : Normalized(position - stroke.back().position);
        if (step != Vec2{}) {
            if (heading != Vec2{} && Dot(step, heading) < SharpestTurn) {
                const StrokePoint corner = stroke.back();
                drawPiece(list, context, stroke);
                stroke.push_back(corner);
            }
            heading = step;
        }
        stroke.push_back(pointAt(position, age, end));
    }
    drawPiece(list, context, stroke);
}

StrokePoint Trail::pointAt(Vec2 position, float age, Color end) const
{
    const float t = InverseLerp(0.0f, _options.seconds, age);
    return {position, Lerp(_options.startWidth, _options.endWidth, t), Lerp(_options.startColor, end, t)};
}

void Trail::drawPiece(DrawList& list, const DrawContext& context, std::vector<StrokePoint>& stroke) const
{
    list.AddStroke(stroke, StrokeEnds::Round, context.worldToCanvas, {context.Faded(GetColor()), _options.blend});
    stroke.clear();
}

} // namespace engine
