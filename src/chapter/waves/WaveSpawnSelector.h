#pragma once

#include "engine/core/Math.h"

#include <string_view>
#include <vector>

namespace chapter {

struct WaveRecipe;

/// Turns a recipe's directions into spawn points. Angles are degrees clockwise from straight up, as on a clock face.
class WaveSpawnSelector {
public:
    using Points = std::vector<int>;
    using Angles = std::vector<float>;

    void Configure(const std::vector<engine::Vec2>& positions, engine::Vec2 center);
    int Count() const { return static_cast<int>(_angles.size()); }
    float AngleAt(int i) const { return _angles.at(i); }

    /// A random direction well away from the previous wave's, which is negative before the first.
    static float PickRoot(float previousRoot);
    /// By the recipe's formation if that yields any point, else by its harmony.
    Points Select(const WaveRecipe& recipe, float root) const;
    /// -1 when every point is excluded.
    int NearestToClock(int clock, const Points& excluded) const;

    Points BuildEligibleFromSides(const std::vector<int>& sides) const;
    Points SelectByHarmony(const WaveRecipe& recipe, float root, const Points& eligible) const;
    /// Empty for an unknown formation.
    Points SelectByFormation(const WaveRecipe& recipe, float root, const Points& eligible) const;
    Points GetNearest(float target, int count, const Points& excluded, Points eligible) const;
    Points SpawnersInArc(float centerAngle, float halfWidth, Points eligible) const;
    Points AtAngles(const Angles& angles, int perAngle, const Points& eligible) const;

    static float Normalize(float angle);
    static Angles HarmonyOffsets(std::string_view harmony);
    static Angles FreeOffsets(int nodes);
    static float NearestCardinal(float angle);
    static Points Union(Points a, const Points& b);

private:
    Angles _angles;
};

} // namespace chapter
