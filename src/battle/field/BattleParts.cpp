/*
 * Puts the shared battle components on an object and returns references to them. They depend on
 * one another, so the order counts: the collider is made first and given to Health, which in turn
 * is given to Destroyer and HealthDisplay.
 */
#include "battle/field/BattleParts.h"

#include "battle/Layers.h"
#include "battle/field/BlockCollider.h"
#include "battle/field/Destroyer.h"
#include "battle/health/BlockHealthTextConfig.h"
#include "battle/health/Health.h"
#include "battle/health/HealthDisplay.h"
#include "engine/core/Shared.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"

namespace battle {

BattleParts AddBattleParts(engine::Object& object, engine::Renderer& body, engine::Shape shape, engine::Vec2 numberAt)
{
    const auto& style = engine::Shared<BlockHealthTextConfig>();
    auto& number =
        object.AddChild("Number", numberAt).Add<engine::WorldText>({.size = style.FontSize, .outline = style.Outline});

    object.SetLayer(PhysicsLayer::Block);
    auto& collider = object.Add<engine::Collider>({.shape = std::move(shape)});
    auto& health = object.Add<Health>(collider);
    // A braced list is evaluated from top to bottom, so the components below are added in the
    // order written.
    return {.Collider = collider,
            .BlockCollider = object.Add<BlockCollider>(std::vector{&collider}),
            .Health = health,
            .Destroyer = object.Add<Destroyer>(health),
            .HealthDisplay = object.Add<HealthDisplay>(health, number, body),
            .Number = number};
}

} // namespace battle
