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
    if (_marks.size() > _first && _marks.back().time == now) {
        _marks.pop_back();
    }
    _marks.push_back({GetObject().DrawTransform().origin, now});
    while (_first + 1 < _marks.size() && now - _marks[_first + 1].time >= _options.seconds) {
        ++_first;
    }
    // Expired marks are let go of only once they are as many as the living, so that a frame moves no marks but now
    // and then: a trail gains one mark a frame and loses about one.
    if (_first * 2 >= _marks.size()) {
        _marks.erase(_marks.begin(), _marks.begin() + std::ptrdiff_t(_first));
        _first = 0;
    }
}

void Trail::FetchForDraw() const
{
    const std::span<const Mark> marks = living();
    FetchLines(marks.data(), marks.size() * sizeof(Mark));
}

void Trail::Draw(DrawList& list, const DrawContext& context)
{
    const std::span<const Mark> marks = living();
    // A mark is a rib of the stroke, about half a sprite's work.
    SetDrawCost(marks.size() / 2 + 1);
    std::vector<StrokePoint>& stroke = Shared<PerLane<TrailStroke>>().Mine().points;
    stroke.clear();
    const double now = Time::Precise(_options.clock);
    const Color end = _options.endColor.value_or(_options.startColor.WithAlpha(0.0f));
    Vec2 heading{};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const auto age = float(now - marks[i].time);
        Vec2 position = marks[i].position;
        if (age > _options.seconds && i + 1 < marks.size()) {
            const float t = InverseLerp(age, float(now - marks[i + 1].time), _options.seconds);
            position = Lerp(position, marks[i + 1].position, t);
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
