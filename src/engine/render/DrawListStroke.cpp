#include "engine/render/DrawList.h"

// A stroke is a ladder of ribs. Each rib has four vertices across the line, and the outer two are transparent.

namespace engine {

namespace {

constexpr int RibVertices = 4;
constexpr int CapRibs = 6;
constexpr float ShortestSegment = 0.05f;
/// A sharp corner is at most this many times as wide as the line.
constexpr float MitreLimit = 2.0f;

Vec2 mitre(Vec2 incoming, Vec2 outgoing)
{
    const Vec2 along = Normalized(incoming + outgoing);
    if (along == Vec2{}) {
        return Perpendicular(incoming);
    }
    return Perpendicular(along) / std::max(Dot(along, incoming), 1.0f / MitreLimit);
}

} // namespace

void DrawList::AddStroke(std::span<const StrokePoint> points, StrokeEnds ends, const Affine& toCanvas,
                         const Paint& paint)
{
    const float scale = std::sqrt(std::abs(Cross(toCanvas.x, toCanvas.y)));
    _stroke.clear();
    for (const StrokePoint& point : points) {
        const Vec2 position = toCanvas.Point(point.position);
        if (_stroke.empty() || Distance(_stroke.back().position, position) > ShortestSegment) {
            _stroke.push_back({position, std::max(point.width * scale, 0.0f), point.color});
        }
    }
    const bool closed = ends == StrokeEnds::Closed;
    if (closed && _stroke.size() > 1 &&
        Distance(_stroke.front().position, _stroke.back().position) <= ShortestSegment) {
        _stroke.pop_back();
    }
    const std::size_t count = _stroke.size();
    if (count < 2) {
        return;
    }

    const auto leaving = [&](std::size_t i) {
        return Normalized(_stroke[(i + 1) % count].position - _stroke[i % count].position);
    };
    const std::size_t firstVertex = _vertices.size();
    const std::size_t firstIndex = _indices.size();
    const auto addEnd = [&](const StrokePoint& end, Vec2 along, bool isStart) {
        const Vec2 outward = isStart ? -along : along;
        if (ends == StrokeEnds::Round) {
            addStrokeCap(end, outward, isStart, firstVertex);
        } else if (ends == StrokeEnds::Flat) {
            addStrokeRib(end.position + outward * _pixelSize, Perpendicular(along), end.width * 0.5f,
                         end.color.WithAlpha(0.0f), firstVertex);
        }
    };

    Vec2 incoming = leaving(closed ? count - 1 : 0);
    addEnd(_stroke.front(), incoming, true);
    for (std::size_t i = 0; i < count + (closed ? 1 : 0); ++i) {
        const StrokePoint& point = _stroke[i % count];
        const Vec2 outgoing = closed || i + 1 < count ? leaving(i) : incoming;
        addStrokeRib(point.position, mitre(incoming, outgoing), point.width * 0.5f, point.color, firstVertex);
        incoming = outgoing;
    }
    addEnd(_stroke.back(), incoming, false);
    closeMesh(firstVertex, firstIndex, Picture::White(), 1.0f, paint);
}

void DrawList::addStrokeRib(Vec2 centre, Vec2 side, float halfWidth, Color color, std::size_t firstVertex)
{
    // A line thinner than a pixel gets fainter instead.
    color.a *= std::min(2.0f * halfWidth / _pixelSize, 1.0f);
    const float solid = std::max(halfWidth - _pixelSize * 0.5f, 0.0f);
    const Vec2 inner = side * solid;
    const Vec2 outer = side * (solid + _pixelSize);
    const Color clear = color.WithAlpha(0.0f);

    const int rib = int(_vertices.size() - firstVertex);
    _vertices.insert(
        _vertices.end(),
        {{centre - outer, clear}, {centre - inner, color}, {centre + inner, color}, {centre + outer, clear}});
    if (rib == 0) {
        return;
    }
    for (int here = rib; here < rib + RibVertices - 1; ++here) {
        const int before = here - RibVertices;
        _indices.insert(_indices.end(), {before, before + 1, here, before + 1, here + 1, here});
    }
}

void DrawList::addStrokeCap(const StrokePoint& end, Vec2 outward, bool isStart, std::size_t firstVertex)
{
    const float radius = end.width * 0.5f;
    const float solid = std::max(radius - _pixelSize * 0.5f, 0.0f);
    const Vec2 side = Perpendicular(isStart ? -outward : outward);
    for (int i = 1; i <= CapRibs; ++i) {
        const Vec2 turn = Direction(90.0f * float(isStart ? CapRibs + 1 - i : i) / CapRibs);
        addStrokeRib(end.position, side, radius, end.color, firstVertex);
        // Folding the rib's halves towards the tip keeps the soft edge square to the curve.
        const auto rib = std::span(_vertices).last(RibVertices);
        const Vec2 left = outward * turn.y - side * turn.x;
        const Vec2 right = outward * turn.y + side * turn.x;
        rib[0].position = end.position + left * (solid + _pixelSize);
        rib[1].position = end.position + left * solid;
        rib[2].position = end.position + right * solid;
        rib[3].position = end.position + right * (solid + _pixelSize);
    }
}

} // namespace engine
