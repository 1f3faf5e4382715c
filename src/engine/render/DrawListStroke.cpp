#include "engine/render/DrawList.h"

#include <array>

// A stroke is a ladder of ribs. Each rib has four vertices across the line, and the outer two are transparent.

namespace engine {

namespace {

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

/// How far each rib of a round cap has turned from the side of the line towards its tip, the last one all the way.
const std::array<Vec2, CapRibs>& capTurns()
{
    static const std::array<Vec2, CapRibs> turns = [] {
        std::array<Vec2, CapRibs> all;
        for (int i = 1; i <= CapRibs; ++i) {
            all[i - 1] = Direction(90.0f * float(i) / CapRibs);
        }
        return all;
    }();
    return turns;
}

} // namespace

void DrawList::AddStroke(std::span<const StrokePoint> points, StrokeEnds ends, const Affine& toCanvas,
                         const Paint& paint)
{
    const float scale = std::sqrt(std::abs(Cross(toCanvas.x, toCanvas.y)));
    // The direction from each point to the next comes with the length that the short steps are dropped by.
    _stroke.clear();
    _strokeLeaving.clear();
    for (const StrokePoint& point : points) {
        const Vec2 position = toCanvas.Point(point.position);
        if (!_stroke.empty()) {
            const Vec2 step = position - _stroke.back().position;
            const float length = Length(step);
            if (!(length > ShortestSegment)) {
                continue;
            }
            _strokeLeaving.push_back(step / length);
        }
        _stroke.push_back({position, std::max(point.width * scale, 0.0f), point.color});
    }
    const bool closed = ends == StrokeEnds::Closed;
    if (closed && _stroke.size() > 1 &&
        Distance(_stroke.front().position, _stroke.back().position) <= ShortestSegment) {
        _stroke.pop_back();
        _strokeLeaving.pop_back();
    }
    const std::size_t count = _stroke.size();
    if (count < 2) {
        return;
    }
    if (closed) {
        _strokeLeaving.push_back(Normalized(_stroke.front().position - _stroke.back().position));
    }

    const std::size_t firstVertex = _vertices.size();
    const std::size_t firstIndex = _indices.size();
    const auto addEnd = [&](const StrokePoint& end, Vec2 along, bool isStart) {
        // Beyond an end whose rib is clear, as a trail's tail of no width is, all is clear: nothing to add.
        if (!(fainter(end.color, end.width * 0.5f).a > 0.0f)) {
            return;
        }
        const Vec2 outward = isStart ? -along : along;
        if (ends == StrokeEnds::Round) {
            addStrokeCap(end, outward, isStart, firstVertex);
        } else if (ends == StrokeEnds::Flat) {
            addStrokeRib(end.position + outward * _pixelSize, Perpendicular(along), end.width * 0.5f,
                         end.color.WithAlpha(0.0f), firstVertex);
        }
    };

    Vec2 incoming = _strokeLeaving[closed ? count - 1 : 0];
    addEnd(_stroke.front(), incoming, true);
    for (std::size_t i = 0; i < count + (closed ? 1 : 0); ++i) {
        const StrokePoint& point = _stroke[i % count];
        const Vec2 outgoing = closed || i + 1 < count ? _strokeLeaving[i % count] : incoming;
        addStrokeRib(point.position, mitre(incoming, outgoing), point.width * 0.5f, point.color, firstVertex);
        incoming = outgoing;
    }
    addEnd(_stroke.back(), incoming, false);
    closeMesh(firstVertex, firstIndex, Picture::White(), 1.0f, paint);
}

void DrawList::addStrokeRib(Vec2 centre, Vec2 side, float halfWidth, Color color, std::size_t firstVertex)
{
    const float solid = std::max(halfWidth - _pixelSize * 0.5f, 0.0f);
    const Vec2 inner = side * solid;
    const Vec2 outer = side * (solid + _pixelSize);
    addRib({centre - outer, centre - inner, centre + inner, centre + outer}, fainter(color, halfWidth), firstVertex);
}

void DrawList::addStrokeCap(const StrokePoint& end, Vec2 outward, bool isStart, std::size_t firstVertex)
{
    const float radius = end.width * 0.5f;
    const float solid = std::max(radius - _pixelSize * 0.5f, 0.0f);
    const Color color = fainter(end.color, radius);
    const Vec2 side = Perpendicular(isStart ? -outward : outward);
    const std::array<Vec2, CapRibs>& turns = capTurns();
    for (int i = 1; i <= CapRibs; ++i) {
        const Vec2 turn = turns[isStart ? CapRibs - i : i - 1];
        // Folding the rib's halves towards the tip keeps the soft edge square to the curve.
        const Vec2 left = outward * turn.y - side * turn.x;
        const Vec2 right = outward * turn.y + side * turn.x;
        addRib({end.position + left * (solid + _pixelSize), end.position + left * solid, end.position + right * solid,
                end.position + right * (solid + _pixelSize)},
               color, firstVertex);
    }
}

Color DrawList::fainter(Color color, float halfWidth) const
{
    // A line thinner than a pixel gets fainter instead.
    color.a *= std::min(2.0f * halfWidth / _pixelSize, 1.0f);
    return color;
}

void DrawList::addRib(const std::array<Vec2, RibVertices>& across, Color color, std::size_t firstVertex)
{
    // Appended rib by rib, its vertices at once and its indices at once: a list of them built first costs more.
    const Color clear = color.WithAlpha(0.0f);
    const int rib = int(_vertices.size() - firstVertex);
    const std::array<MeshVertex, RibVertices> vertices{{
        {.position = across[0], .color = clear},
        {.position = across[1], .color = color},
        {.position = across[2], .color = color},
        {.position = across[3], .color = clear},
    }};
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    if (rib == 0) {
        return;
    }
    // Two triangles between each pair of neighbours across the line.
    constexpr int IndicesPerGap = 6;
    constexpr int IndicesPerRib = IndicesPerGap * (RibVertices - 1);
    std::array<int, IndicesPerRib> indices{};
    int* index = indices.data();
    for (int here = rib; here < rib + RibVertices - 1; ++here) {
        const int before = here - RibVertices;
        index[0] = before;
        index[1] = before + 1;
        index[2] = here;
        index[3] = before + 1;
        index[4] = here + 1;
        index[5] = here;
        index += IndicesPerGap;
    }
    _indices.insert(_indices.end(), indices.begin(), indices.end());
}

} // namespace engine
