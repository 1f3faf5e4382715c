/*
 * Picks the spawn points of a wave by comparing their bearings from a centre with the directions a
 * recipe asks for. Configure() stores one bearing per position, and from then on a point is known
 * by its index in that list, so it has to run before any selection, and running it again renumbers
 * the points. Select() narrows the points to the recipe's sides, then tries the formation and
 * falls back on the harmony. Both routes give distinct indices, fewer than asked when the eligible
 * points run out.
 */
#include "chapter/waves/WaveSpawnSelector.h"

#include "chapter/waves/WaveConfig.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/utils/XRandom.h"

namespace chapter {

namespace {

using Angles = WaveSpawnSelector::Angles;
using Points = WaveSpawnSelector::Points;

constexpr std::array Cardinals{0.0f, 90.0f, 180.0f, 270.0f};
constexpr float SideHalfWidth = 15.0f;
constexpr float ArcHalfWidth = 45.0f;
constexpr float LeastRootTurn = 30.0f;
constexpr int RootDraws = 20;

float distance(float a, float b)
{
    return std::abs(engine::DeltaAngle(a, b));
}

float clockAngle(int clock)
{
    return static_cast<float>(clock % 12) * 30.0f;
}

bool contains(const Points& points, int point)
{
    return std::ranges::find(points, point) != points.end();
}

} // namespace

void WaveSpawnSelector::Configure(const std::vector<engine::Vec2>& positions, engine::Vec2 center)
{
    _angles.clear();
    for (const engine::Vec2& position : positions) {
        // With x before y, atan2 measures clockwise from straight up: a point directly right of
        // the centre gives atan2(1, 0), which is 90, and one directly left gives -90, stored as
        // 270.
        _angles.push_back(Normalize(std::atan2(position.x - center.x, position.y - center.y) * engine::RadToDeg));
    }
}

float WaveSpawnSelector::PickRoot(float previousRoot)
{
    // A draw falls within 30 degrees of the previous root about one time in six, so the loop
    // rarely runs long. The bound keeps it finite, and the quarter turn after it respects the
    // least turn too.
    for (int draw = 0; draw < RootDraws; ++draw) {
        const float root = foundation::XRandom::Range(0.0f, 360.0f);
        if (previousRoot < 0.0f || distance(root, previousRoot) > LeastRootTurn) {
            return root;
        }
    }
    return Normalize(previousRoot + 90.0f);
}

Points WaveSpawnSelector::Select(const WaveRecipe& recipe, float root) const
{
    const Points eligible = BuildEligibleFromSides(recipe.Sides);
    const Points formation = SelectByFormation(recipe, root, eligible);
    // A known formation with no eligible point in its arc also comes back empty and takes this
    // route.
    return formation.empty() ? SelectByHarmony(recipe, root, eligible) : formation;
}

int WaveSpawnSelector::NearestToClock(int clock, const Points& excluded) const
{
    const Points nearest = GetNearest(clockAngle(clock), 1, excluded, BuildEligibleFromSides({}));
    return nearest.empty() ? -1 : nearest.front();
}

Points WaveSpawnSelector::BuildEligibleFromSides(const std::vector<int>& sides) const
{
    Points eligible;
    for (int point = 0; point < Count(); ++point) {
        // Hours lie 30 degrees apart, so 15 either way lets side 3 take bearings from 75 to 105.
        // An empty list of sides means no restriction.
        const auto isNear = [&](int side) { return distance(_angles[point], clockAngle(side)) <= SideHalfWidth; };
        if (sides.empty() || std::ranges::any_of(sides, isNear)) {
            eligible.push_back(point);
        }
    }
    return eligible;
}

Points WaveSpawnSelector::SelectByHarmony(const WaveRecipe& recipe, float root, const Points& eligible) const
{
    Angles angles = recipe.Harmony == "Free" ? FreeOffsets(recipe.Nodes) : HarmonyOffsets(recipe.Harmony);
    // Nodes can shorten a named harmony but not lengthen it: Triadic with 2 nodes keeps 0 and 120,
    // and with 5 it still has three angles. Zero or fewer nodes leave nothing.
    angles.resize(std::clamp(recipe.Nodes, 0, static_cast<int>(angles.size())));
    for (float& angle : angles) {
        angle = Normalize(angle + root);
    }
    return AtAngles(angles, recipe.SpawnersPerNode, eligible);
}

Points WaveSpawnSelector::SelectByFormation(const WaveRecipe& recipe, float root, const Points& eligible) const
{
    const std::string formation = foundation::StringHelper::ToLower(recipe.Formation);
    const auto arc = [&](float center) { return SpawnersInArc(center, ArcHalfWidth, eligible); };
    if (formation == "line") {
        return arc(NearestCardinal(root));
    }
    if (formation == "cross") {
        return Union(arc(0.0f), arc(180.0f));
    }
    if (formation == "pillar") {
        return Union(arc(90.0f), arc(270.0f));
    }
    if (formation == "corners") {
        return AtAngles({315.0f, 45.0f, 135.0f, 225.0f}, recipe.SpawnersPerNode, eligible);
    }
    if (formation == "fan") {
        return GetNearest(root, recipe.SpawnersPerNode * recipe.Nodes, {}, eligible);
    }
    if (formation == "diamond") {
        return AtAngles({Cardinals.begin(), Cardinals.end()}, 1, eligible);
    }
    if (formation == "surround") {
        // The root plays no part here: 4 nodes give 0, 90, 180 and 270.
        return AtAngles(FreeOffsets(recipe.Nodes), 1, eligible);
    }
    if (formation == "pincer") {
        return AtAngles({Normalize(root), Normalize(root + 180.0f)}, recipe.SpawnersPerNode, eligible);
    }
    return {};
}

Points WaveSpawnSelector::GetNearest(float target, int count, const Points& excluded, Points eligible) const
{
    std::erase_if(eligible, [&](int point) { return contains(excluded, point); });
    std::ranges::stable_sort(eligible, {}, [&](int point) { return distance(AngleAt(point), target); });
    // Clamped because resize would otherwise pad a short list with zeros, and zero is a point's
    // index.
    eligible.resize(std::clamp(count, 0, static_cast<int>(eligible.size())));
    return eligible;
}

Points WaveSpawnSelector::SpawnersInArc(float centerAngle, float halfWidth, Points eligible) const
{
    std::erase_if(eligible, [&](int point) { return distance(AngleAt(point), centerAngle) > halfWidth; });
    return eligible;
}

Points WaveSpawnSelector::AtAngles(const Angles& angles, int perAngle, const Points& eligible) const
{
    Points result;
    for (const float angle : angles) {
        // Points already taken are excluded, so the order of the angles matters. With points at 0
        // and 90, angles 0 and 10 and one point per angle, the first angle takes the point at 0
        // and the second has to go to the one at 90.
        result = Union(result, GetNearest(angle, perAngle, result, eligible));
    }
    return result;
}

float WaveSpawnSelector::Normalize(float angle)
{
    const float remainder = std::fmod(angle, 360.0f);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here, while 420 has already
    // become 60.
    return remainder < 0.0f ? remainder + 360.0f : remainder;
}

Angles WaveSpawnSelector::HarmonyOffsets(std::string_view harmony)
{
    static const std::map<std::string_view, Angles> offsets{
        {"Analogous", {0, 30, -30}}, {"Complementary", {0, 180}}, {"SplitComp", {0, 150, 210}},
        {"Triadic", {0, 120, 240}},  {"BOSS", {0, 120, 240}},     {"Tetradic", {0, 90, 180, 270}},
    };
    const auto found = offsets.find(harmony);
    return found == offsets.end() ? Angles{0.0f} : found->second;
}

Angles WaveSpawnSelector::FreeOffsets(int nodes)
{
    Angles offsets(std::max(1, nodes));
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        offsets[k] = static_cast<float>(k) * 360.0f / static_cast<float>(offsets.size());
    }
    return offsets;
}

float WaveSpawnSelector::NearestCardinal(float angle)
{
    return *std::ranges::min_element(Cardinals, {}, [&](float cardinal) { return distance(cardinal, angle); });
}

Points WaveSpawnSelector::Union(Points a, const Points& b)
{
    for (const int point : b) {
        if (!contains(a, point)) {
            a.push_back(point);
        }
    }
    return a;
}

} // namespace chapter
