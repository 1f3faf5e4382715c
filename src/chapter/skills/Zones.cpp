#include "chapter/skills/Zones.h"

#include "engine/core/Time.h"

namespace chapter {

using engine::Time;
using engine::Vec2;

void Zones::Add(Vec2 center, float seconds)
{
    _zones.push_back({.Center = center, .Expiry = Time::Now() + seconds});
}

void Zones::RemoveExpired()
{
    std::erase_if(_zones, [](const Zone& zone) { return zone.Expiry <= Time::Now(); });
}

std::optional<Vec2> Zones::Nearest(Vec2 position, float radius) const
{
    const auto distanceTo = [&](const Zone& zone) { return engine::LengthSquared(zone.Center - position); };
    const auto nearest = std::ranges::min_element(_zones, {}, distanceTo);
    if (nearest == _zones.end() || distanceTo(*nearest) > radius * radius) {
        return std::nullopt;
    }
    return nearest->Center;
}

} // namespace chapter
