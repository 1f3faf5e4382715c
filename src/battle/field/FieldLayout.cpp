#include "battle/field/FieldLayout.h"

#include "battle/Layers.h"
#include "battle/effects/DangerCircle.h"
#include "battle/field/BounceSurface.h"
#include "battle/field/Boundary.h"
#include "battle/health/DamageAOE.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

namespace battle {

using engine::Collider;
using engine::MaskOf;
using engine::Object;
using engine::Shape;
using engine::Vec2;

namespace {

/// How far the two arms of a corner wall reach, and how much of their thickness is in view.
constexpr Vec2 WallReach{3.35f, 5.22f};
constexpr float WallThickness = 0.47f;
/// A shuriken is out of sight by the time it touches an edge this far outside the view.
constexpr float EdgeMargin = 0.7f;
/// Too thick for any shuriken to jump in one step.
constexpr float EdgeThickness = 4.0f;
constexpr float DangerRadius = 2.4f;

/// `side` has the signs of the corner's coordinates.
void addCornerWall(Object& root, Vec2 halfView, Vec2 side)
{
    Object& corner = root.AddChild("CornerWall", halfView * side);
    Object& bamboo = corner.AddChild("Bamboo");
    bamboo.Add<engine::Sprite>({.picture = "field/corner_wall", .layer = SortingLayer::Walls});
    // The picture is of the top left corner.
    bamboo.SetLocalScale({-side.x, side.y});

    for (const Vec2& inView : {Vec2{WallReach.x, WallThickness}, Vec2{WallThickness, WallReach.y}}) {
        // The arm goes on outwards to the edge, so that no shuriken slips in behind it.
        const Vec2 size = inView + EdgeMargin;
        Object& arm = corner.AddChild("Wall", (EdgeMargin - size * 0.5f) * side);
        arm.SetLayer(PhysicsLayer::Wall);
        arm.Add<Collider>({.shape = Shape::Box(size), .meets = MaskOf(PhysicsLayer::Ball)});
        arm.Add<BounceSurface>();
    }
}

void addEdge(Object& root, Vec2 halfView, Vec2 outwards)
{
    const Vec2 inner = halfView + EdgeMargin;
    const Vec2 size = outwards.x == 0.0f ? Vec2{2.0f * (inner.x + EdgeThickness), EdgeThickness}
                                         : Vec2{EdgeThickness, 2.0f * inner.y};
    Object& edge = root.AddChild("Boundary", outwards * (inner + EdgeThickness * 0.5f));
    edge.SetLayer(PhysicsLayer::Boundary);
    edge.Add<Boundary>(edge.Add<Collider>(
        {.shape = Shape::Box(size), .trigger = true, .meets = MaskOf(PhysicsLayer::Block, PhysicsLayer::Ball)}));
}

Collider& addBlockSensor(Object& object, Shape shape)
{
    return object.Add<Collider>({.shape = std::move(shape), .trigger = true, .meets = MaskOf(PhysicsLayer::Block)});
}

} // namespace

void BuildFieldLayout(Object& root)
{
    const Vec2 view = engine::Camera::Main().View().Size();
    for (const Vec2& side : {Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, -1}}) {
        addCornerWall(root, view * 0.5f, side);
    }
    for (const Vec2& outwards : {Vec2{-1, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{0, -1}}) {
        addEdge(root, view * 0.5f, outwards);
    }

    Object& damageArea = root.AddChild("DamageAOE");
    damageArea.SetTag(Tags::DamageArea);
    damageArea.Add<DamageAOE>(addBlockSensor(damageArea, Shape::Box(view)));

    Object& dangerCircle = root.AddChild("DangerCircle");
    dangerCircle.Add<DangerCircle>(addBlockSensor(dangerCircle, Shape::Circle(DangerRadius)));
}

} // namespace battle
