/*
 * Each pick goes through `addWall`, which chooses an edge, sizes the visual, finds a spot and then
 * builds the collider to match. The order matters, since the spot depends on the size and the size
 * on the edge's direction. `_walls` remembers the side and bounds of each wall; later picks read
 * them to spread the walls over the edges and keep them apart.
 */
#include "chapter/skills/effects/MagicWallEffect.h"

#include "battle/Layers.h"
#include "battle/field/BounceSurface.h"
#include "chapter/draft/SkillDef.h"
#include "chapter/skills/SkillVfxService.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

#include <array>
#include <limits>

namespace chapter {

using engine::Object;
using engine::Vec2;

namespace {

using Edge = MagicWallEffect::Edge;

constexpr std::array Edges{Edge::Top, Edge::Bottom, Edge::Left, Edge::Right};
/// The unit of a wall's "width" and "height".
constexpr float BlockSize = 0.6f;
constexpr float DefaultWidth = 0.5f;
constexpr float DefaultHeight = 3.0f;
constexpr float WallGap = 0.1f;
/// How far out the walls stand, as shares of the half view.
constexpr float EdgeInsetHorizontal = 0.8f;
constexpr float EdgeInsetVertical = 0.9f;
/// The rest of a picture's thickness is glow.
constexpr float SolidShare = 0.5f;
constexpr int PlacementTries = 16;

bool isHorizontal(Edge edge)
{
    return edge == Edge::Top || edge == Edge::Bottom;
}

float lengthOf(Edge edge)
{
    const engine::Rect view = engine::Camera::Main().View();
    return isHorizontal(edge) ? view.Width() : view.Height();
}

Vec2 middleOf(Edge edge)
{
    const engine::Camera& camera = engine::Camera::Main();
    const float side = edge == Edge::Top || edge == Edge::Right ? 1.0f : -1.0f;
    // With a half height of 5, a wall at the top stands 4 above the camera's centre.
    const Vec2 outwards = isHorizontal(edge) ? Vec2{0.0f, EdgeInsetHorizontal * camera.HalfHeight()}
                                             : Vec2{EdgeInsetVertical * camera.HalfWidth(), 0.0f};
    return camera.Position() + outwards * side;
}

} // namespace

void MagicWallEffect::setUp(const SkillDef& def)
{
    _thin = def.GetFloat("width", DefaultWidth) * BlockSize;
    _long = def.GetFloat("height", DefaultHeight) * BlockSize;
    // Comes last, because choosing the edge and sizing the wall both read the lengths set above.
    addWall();
}

void MagicWallEffect::OnStacked(const SkillDef& /*def*/, int /*rank*/)
{
    // Later walls keep the sizes read at set-up; this pick's own definition is not looked at.
    addWall();
}

void MagicWallEffect::Dispose()
{
    for (const Wall& wall : _walls) {
        // The visual is the wall's child, so it is handed back before the wall itself is
        // destroyed.
        SkillVfxService::Despawn(wall.Visual);
        if (wall.Go) {
            wall.Go->Destroy();
        }
    }
    _walls.clear();
}

void MagicWallEffect::addWall()
{
    const Edge edge = chooseEdge();
    Object& wall = Object::Create("MagicWall");
    Object* visual = spawnPersistent(isHorizontal(edge) ? LevelKey : Key, {}, &wall);
    const Vec2 size = fit(visual, isHorizontal(edge));
    if (visual && edge == Edge::Right) {
        // Mirrors the picture for the right side. It must follow `fit`, which overwrites the
        // scale.
        visual->SetLocalScale(visual->LocalScale() * Vec2{-1.0f, 1.0f});
    }

    const engine::Rect bounds = place(edge, size);
    wall.SetPosition(bounds.Centre());
    wall.SetLayer(battle::PhysicsLayer::Wall);
    wall.Add<engine::Collider>(
        {.shape = engine::Shape::Box(size), .meets = engine::MaskOf(battle::PhysicsLayer::Ball)});
    wall.Add<battle::BounceSurface>();
    _walls.push_back({.Go = wall, .Visual = visual, .Side = edge, .Bounds = bounds});
}

/// By chance among the edges with the fewest walls, leaving out the full ones while any has room.
Edge MagicWallEffect::chooseEdge() const
{
    // Pairs compare by their first part first, and false comes before true: an edge with two walls
    // and room to spare beats a full one with a single wall.
    const auto crowding = [this](Edge edge) { return std::pair(countOn(edge) >= capacityOf(edge), countOn(edge)); };
    const auto least = crowding(std::ranges::min(Edges, {}, crowding));
    std::vector<Edge> candidates;
    std::ranges::copy_if(Edges, std::back_inserter(candidates), [&](Edge edge) { return crowding(edge) == least; });
    return candidates[engine::Random::Game().Range(0, static_cast<int>(candidates.size()))];
}

int MagicWallEffect::countOn(Edge edge) const
{
    return static_cast<int>(std::ranges::count(_walls, edge, &Wall::Side));
}

int MagicWallEffect::capacityOf(Edge edge) const
{
    const float room = std::max(0.0f, lengthOf(edge) - _long);
    // n walls need n lengths but only n - 1 gaps, hence the one added. For an edge of 10 and walls
    // of 1.8, 8.2 / 1.9 rounds down to 4, which makes 5. An edge shorter than a wall still counts
    // as having room for one.
    return engine::FloorToInt(room / (_long + WallGap)) + 1;
}

/// Scales the visual to the wall's length, and gives the size of the collider that goes with it.
Vec2 MagicWallEffect::fit(Object* visual, bool horizontal) const
{
    const auto* sprite = visual ? visual->FindInChildren<engine::Sprite>() : nullptr;
    const Vec2 drawn = sprite ? sprite->GetPicture().Size() / engine::ArtUnitsPerWorldUnit : Vec2{};
    if (drawn.x > 0.0f && drawn.y > 0.0f) {
        // The picture keeps its proportions, so `_thin` plays no part here. One of 4 by 1 for a
        // level wall of 1.8 is scaled by 0.45 to 1.8 by 0.45, and its collider is 1.8 by 0.225.
        const float scale = _long / std::max(drawn.x, drawn.y);
        visual->SetLocalScale(scale);
        return drawn * scale * (horizontal ? Vec2{1.0f, SolidShare} : Vec2{SolidShare, 1.0f});
    }
    const Vec2 size = horizontal ? Vec2{_long, _thin} : Vec2{_thin, _long};
    if (visual) {
        visual->SetLocalScale(size);
    }
    return size;
}

/// The first spot drawn that is clear of the other walls, or else the clearest.
engine::Rect MagicWallEffect::place(Edge edge, Vec2 size) const
{
    const Vec2 along = isHorizontal(edge) ? Vec2{1.0f, 0.0f} : Vec2{0.0f, 1.0f};
    // Half of what the wall leaves free, so that its ends stay within the view: an edge of 10 and
    // a wall of 1.8 give 4.1 either way. A wall longer than the edge gets 0 and stands in the
    // middle.
    const float range = std::max(0.0f, (lengthOf(edge) - engine::Dot(size, along)) * 0.5f);
    const auto draw = [&] {
        return engine::Rect::Around(middleOf(edge) + along * engine::Random::Game().Range(-range, range), size);
    };
    engine::Rect best = draw();
    // The first wall has infinite clearance, so its first draw stands.
    for (int tries = 1; tries < PlacementTries && clearanceOf(best) < WallGap; ++tries) {
        if (const engine::Rect candidate = draw(); clearanceOf(candidate) > clearanceOf(best)) {
            best = candidate;
        }
    }
    return best;
}

float MagicWallEffect::clearanceOf(const engine::Rect& box) const
{
    float clearance = std::numeric_limits<float>::infinity();
    for (const Wall& wall : _walls) {
        // The gap on each axis, negative where the boxes overlap. Being apart on one axis is
        // enough, so the larger counts: gaps of 1.2 and -0.2 make a clearance of 1.2.
        const Vec2 gap = glm::abs(box.Centre() - wall.Bounds.Centre()) - (box.Size() + wall.Bounds.Size()) * 0.5f;
        clearance = std::min(clearance, std::max(gap.x, gap.y));
    }
    return clearance;
}

} // namespace chapter
