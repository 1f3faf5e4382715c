/*
 * Builds the gun as two objects: an outer one with the collider and the Gun component, and a child
 * figure with the rig and what drives it. The rig is made before the components that take it, and
 * Gun comes last because it needs both the animation controller and the body.
 */
#include "battle/Layers.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "player/AnimationCharacterController.h"
#include "player/Gun.h"
#include "player/RendererOrder.h"

namespace player {

using namespace engine;

namespace {

constexpr const char* CharacterRig = "characters/ninja";
constexpr float FigureScale = 1.1f;
/// Smaller than the figure, so that a loss is never in doubt.
constexpr float BodyRadius = 0.45f;

} // namespace

Gun& BuildGun(Object& parent, InputController& inputController)
{
    Object& gun = parent.AddChild("Gun");
    auto& body = gun.Add<Collider>(
        {.shape = Shape::Circle(BodyRadius), .trigger = true, .meets = MaskOf(battle::PhysicsLayer::Block)});

    Object& figure = gun.AddChild("Character");
    // Only the child is scaled, so the body on the parent keeps its radius of 0.45.
    figure.SetLocalScale(FigureScale);
    auto& rig =
        figure.Add<Rig>({.name = CharacterRig, .layer = battle::SortingLayer::Figures, .order = battle::DepthOrder(0)});
    figure.Add<RendererOrder>(rig);
    auto& animation = figure.Add<AnimationCharacterController>(rig);
    Rig::Preload(CharacterRig, Picture::Variants::Plain, rig.Skin());
    return gun.Add<Gun>(inputController, animation, body);
}

} // namespace player
