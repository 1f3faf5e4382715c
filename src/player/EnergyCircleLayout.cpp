#include "battle/Layers.h"
#include "data/tables/DataService.h"
#include "engine/animation/Tweens.h"
#include "engine/physics/Collider.h"
#include "engine/render/Arc.h"
#include "engine/render/Sprite.h"
#include "foundation/G.h"
#include "kit/Theme.h"
#include "player/EnergyCircle.h"

namespace player {

using namespace engine;

namespace {

constexpr Color Floor = kit::color::Cream.WithAlpha(0.35f);
constexpr Color Rope = kit::color::Sky;
constexpr float RopeWidth = 0.1f;
constexpr int RopeDashes = 28;
constexpr float SecondsPerTurn = 90.0f;

} // namespace

EnergyCircle& BuildEnergyCircle(Object& parent, battle::EffectSpawner& effectSpawner, Object& bar)
{
    constexpr int Layer = battle::SortingLayer::GroundEffects;
    const float radius = G::DataService().BlockConfig().DefaultRopeCircleSize;
    Object& circle = parent.AddChild("EnergyCircle");
    auto& collider = circle.Add<Collider>(
        {.shape = Shape::Circle(radius), .trigger = true, .meets = MaskOf(battle::PhysicsLayer::Block)});

    // Under everything else that lies on the ground. Only the dashes turn: a disc turned looks the same, and costs
    // many times as much to draw without OpenGL.
    Object& image = circle.AddChild("Rope");
    image.Add<Sprite>(
        {.picture = "ui/circle", .color = Floor, .size = Vec2(radius * 2.0f), .layer = Layer, .order = -2});
    Object& dashes = image.AddChild("Dashes");
    dashes.Add<Arc>(
        {.radius = radius, .width = RopeWidth, .color = Rope, .dashes = RopeDashes, .layer = Layer, .order = -1});
    tween::RotateBy(dashes, -360.0f, SecondsPerTurn).SetEase(Ease::Linear).SetLoops(Tween::Endless);
    return circle.Add<EnergyCircle>(effectSpawner, collider, image, bar);
}

} // namespace player
