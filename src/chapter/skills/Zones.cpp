#include "chapter/skills/Zones.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace chapter {

using engine::Time;
using engine::Vec2;

namespace {

/// A little wider than the radius, so that rounding never puts a centre within reach two cells away.
constexpr float CellPerRadius = 1.001f;
/// Far enough out for every field; a centre beyond it shares the edge cells, and is still measured exactly.
constexpr float FarthestCell = 1.0e6f;

int cellOf(float coordinate, float cellSize)
{
    const float cell = std::floor(coordinate / cellSize);
    return std::isfinite(cell) ? static_cast<int>(std::clamp(cell, -FarthestCell, FarthestCell)) : 0;
}

} // namespace

void Zones::Add(Vec2 center, float seconds)
{
    _zones.push_back({.Center = center, .Expiry = Time::Now() + seconds});
    _indexed = false;
}

void Zones::RemoveExpired()
{
    if (std::erase_if(_zones, [](const Zone& zone) { return zone.Expiry <= Time::Now(); }) > 0) {
        _indexed = false;
    }
}

void Zones::Clear()
{
    _zones.clear();
    _cells.clear();
    _indexed = false;
}

std::int64_t Zones::cellKey(int x, int y)
{
    // Rows offset to be all positive, so that the cells of one column follow each other from the bottom up.
    const auto row =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(y) - std::numeric_limits<std::int32_t>::min());
    return (static_cast<std::int64_t>(x) << 32) | row;
}

void Zones::index(float radius) const
{
    _cells.clear();
    _radius = radius;
    const float cellSize = radius * CellPerRadius;
    for (std::size_t i = 0; i < _zones.size(); ++i) {
        const Vec2 center = _zones[i].Center;
        _cells.push_back({.Cell = cellKey(cellOf(center.x, cellSize), cellOf(center.y, cellSize)), .Zone = i});
    }
    std::ranges::sort(_cells);
    _indexed = true;
}

bool Zones::indexedFor(Vec2 position, float radius) const
{
    if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(position.x) || !std::isfinite(position.y)) {
        return false;
    }
    if (!_indexed || _radius != radius) {
        index(radius);
    }
    return true;
}

template <class F>
void Zones::visitAround(Vec2 position, float radius, F&& visit) const
{
    // Every centre within the radius lies in the position's cell or in one of the eight around it.
    const float cellSize = radius * CellPerRadius;
    const int column = cellOf(position.x, cellSize);
    const int row = cellOf(position.y, cellSize);
    const int bottom = row - 1;
    const int top = row + 1;
    // The position's own column first, where a search that stops at the first zone is likeliest to stop.
    for (const int x : {column, column - 1, column + 1}) {
        // The three cells of a column lie together in the list.
        const std::int64_t last = cellKey(x, top);
        auto filed = std::ranges::lower_bound(_cells, cellKey(x, bottom), {}, &Filed::Cell);
        for (; filed != _cells.end() && filed->Cell <= last; ++filed) {
            if (visit(filed->Zone)) {
                return;
            }
        }
    }
}

std::optional<Vec2> Zones::Nearest(Vec2 position, float radius) const
{
    if (_zones.empty()) {
        return std::nullopt;
    }
    if (!indexedFor(position, radius)) {
        // No cells to speak of: look through them all.
        const auto distanceTo = [&](const Zone& zone) { return engine::LengthSquared(zone.Center - position); };
        const auto nearest = std::ranges::min_element(_zones, {}, distanceTo);
        if (distanceTo(*nearest) > radius * radius) {
            return std::nullopt;
        }
        return nearest->Center;
    }
    std::optional<std::size_t> best;
    float bestDistance = radius * radius;
    visitAround(position, radius, [&](std::size_t i) {
        const float distance = engine::LengthSquared(_zones[i].Center - position);
        if (distance < bestDistance || (distance == bestDistance && (!best || i < *best))) {
            bestDistance = distance;
            best = i;
        }
        return false;
    });
    if (!best) {
        return std::nullopt;
    }
    return _zones[*best].Center;
}

bool Zones::Within(Vec2 position, float radius) const
{
    if (_zones.empty()) {
        return false;
    }
    if (!indexedFor(position, radius)) {
        return Nearest(position, radius).has_value();
    }
    const float reach = radius * radius;
    bool found = false;
    visitAround(position, radius, [&](std::size_t i) {
        found = engine::LengthSquared(_zones[i].Center - position) <= reach;
        return found;
    });
    return found;
}

} // namespace chapter
