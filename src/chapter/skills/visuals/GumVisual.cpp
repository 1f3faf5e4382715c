/*
 * Draws a strand between a fixed blob on the ground and a blob that follows an enemy. Bind starts
 * it growing in, LateUpdate then follows the enemy and lays out all three parts each frame, and
 * Pop swells and fades them until the state is Done. The layout reads `_bottom` and `_top`, so
 * follow has to run before it.
 */
#include "chapter/skills/visuals/GumVisual.h"

#include "battle/blocks/Block.h"
#include "chapter/skills/EnemyCc.h"
#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace chapter {

using battle::Block;
using engine::Time;
using engine::Vec2;

namespace {

constexpr float GroundSize = 1.3f;
constexpr float EnemySize = 1.0f;
constexpr float GroundGap = 1.0f;
/// From the enemy's feet.
constexpr Vec2 EnemyOffset{0.0f, 0.5f};
constexpr float StrandWidth = 1.0f;
/// Stretched to that length, the strand has thinned to this share.
constexpr float ThinOverDist = 3.0f;
constexpr float MinThin = 0.8f;
constexpr float ShortestStrand = 0.05f;
/// Over this range of steepness the strand's ends turn from square-on to level.
constexpr float ShearVertLow = 0.3f;
constexpr float ShearVertHigh = 0.8f;
constexpr float AppearTime = 0.1f;
constexpr float PopTime = 0.22f;
constexpr float PopSwell = 0.5f;

void layOutBlob(engine::Sprite& blob, Vec2 position, float width, float alpha)
{
    // The picture's own width in world units, so that one 2 units wide is scaled by 0.65 to come
    // out 1.3 wide. A picture without width keeps scale 1 instead of dividing by zero.
    const float drawn = blob.GetPicture().Size().x / engine::ArtUnitsPerWorldUnit;
    blob.GetObject().SetPosition(position);
    blob.GetObject().SetLocalScale(drawn > 0.0f ? width / drawn : 1.0f);
    blob.SetAlpha(alpha);
}

} // namespace

GumVisual::GumVisual(engine::Sprite& ground, engine::Sprite& enemy, engine::Mesh& strand)
    : _ground(ground), _enemy(enemy), _strand(strand)
{
    // Corners 0 and 1 are the ground end and 2 and 3 the enemy's, the order in which layOutStrand
    // writes their positions; the two triangles share the edge from 1 to 2.
    _strand.Vertices() = {{.uv = {0, 0}}, {.uv = {1, 0}}, {.uv = {0, 1}}, {.uv = {1, 1}}};
    _strand.Indices() = {0, 2, 1, 1, 2, 3};
}

void GumVisual::Bind(Vec2 anchor, Block& target, Vec2 awayDir)
{
    _target = target;
    // Downwards when there is no direction.
    _bottom = anchor - DirectionOrUp(-awayDir) * GroundGap;
    _state = State::Appearing;
    _stateTime = 0.0f;
    follow();
    // Laid out at no size at once, so that nothing left from an earlier place shows before the
    // first LateUpdate.
    layOutBlobs(0.0f, 1.0f);
    layOutStrand(0.0f, 1.0f);
}

void GumVisual::Pop()
{
    // Done is final until the next Bind; a pop under way starts over.
    if (_state != State::Done) {
        _state = State::Popping;
        _stateTime = 0.0f;
    }
}

void GumVisual::LateUpdate()
{
    if (_state == State::Idle || _state == State::Done) {
        return;
    }
    _stateTime += Time::Delta();
    follow();
    if (_state == State::Popping) {
        const float popped = engine::Clamp01(_stateTime / PopTime);
        // Half-way through the pop the blobs are at their largest, 1.5 times their size, and half
        // faded, while the strand has already vanished.
        layOutBlobs(1.0f + PopSwell * std::sin(popped * engine::Pi), 1.0f - popped);
        layOutStrand(1.0f, engine::Clamp01(1.0f - 2.0f * popped));
        _state = popped < 1.0f ? State::Popping : State::Done;
    } else {
        const float left = 1.0f - engine::Clamp01(_stateTime / AppearTime);
        // Fast at first, then slowing: half-way through the time it has 1 - 0.5 * 0.5 = 0.75 of
        // its size.
        const float grow = 1.0f - left * left;
        layOutBlobs(grow, 1.0f);
        layOutStrand(grow, 1.0f);
        _state = left > 0.0f ? State::Appearing : State::Live;
    }
}

void GumVisual::follow()
{
    const Block* enemy = _target.Live();
    // With the enemy gone the last `_top` and sorting orders stay, so a pop can finish where the
    // enemy was.
    if (!enemy) {
        return;
    }
    const engine::Rect body = enemy->Collider().Bounds();
    _top = Vec2{body.Centre().x, body.min.y} + EnemyOffset;

    const int order = enemy->Rig().SortingOrder();
    // A ground blob higher up than the enemy's lies behind the body, and so does the strand.
    // Otherwise the strand goes over both the body and the enemy's blob, and only the ground blob
    // stays beneath.
    const bool isBehind = _bottom.y > _top.y;
    _enemy.SetSortingOrder(order + 1);
    _ground.SetSortingOrder(isBehind ? order - 2 : order - 1);
    _strand.SetSortingOrder(isBehind ? order - 1 : order + 2);
}

void GumVisual::layOutBlobs(float scale, float alpha)
{
    layOutBlob(_ground, _bottom, GroundSize * scale, alpha);
    layOutBlob(_enemy, _top, EnemySize * scale, alpha);
}

void GumVisual::layOutStrand(float grow, float alpha)
{
    const float length = engine::Distance(_bottom, _top);
    const Vec2 along = DirectionOrUp(_top - _bottom);
    const Vec2 square = engine::Perpendicular(along) * (along.y > 0.0f ? -1.0f : 1.0f);
    const float shear = glm::smoothstep(ShearVertLow, ShearVertHigh, std::abs(along.y));
    // Shrinking the angle towards 0 levels the ends: up to a steepness of 0.3 they stay square to
    // the strand, at 0.55 the angle is halved, and from 0.8 they are level.
    const Vec2 across = engine::Direction(engine::AngleOf(square) * (1.0f - shear));
    // Half the width to each side: at a length of 1.5 the strand has thinned to 0.9, which gives
    // 0.45 when fully grown.
    const Vec2 half = across * (0.5f * StrandWidth * engine::Lerp(1.0f, MinThin, length / ThinOverDist) * grow);

    std::vector<engine::MeshVertex>& corners = _strand.Vertices();
    corners[0].position = _bottom - half;
    corners[1].position = _bottom + half;
    corners[2].position = _top - half;
    corners[3].position = _top + half;
    // So short a strand has hardly a direction to be laid along, so it is hidden.
    _strand.SetAlpha(length < ShortestStrand ? 0.0f : alpha);
}

} // namespace chapter
