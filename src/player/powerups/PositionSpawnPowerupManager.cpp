/*
 * Finds places for dropped items by drawing at random until one is far enough from those already
 * held. A held place is given back when its item is destroyed.
 */
#include "player/powerups/PositionSpawnPowerupManager.h"

#include "battle/field/Destroyer.h"
#include "engine/scene/Object.h"
#include "foundation/utils/PlayfieldBounds.h"
#include "foundation/utils/XRandom.h"
#include "player/pickups/FieldItem.h"

namespace player {

using engine::Vec2;
using foundation::XRandom;

namespace {

constexpr float LeastDistance = 1.5f;
constexpr std::size_t MostPositions = 10;
constexpr int MostDraws = 100;

Vec2 drawCandidate()
{
    using Bands = PositionSpawnPowerupManager;
    const bool atSide = XRandom::NextBool();
    const float sign = XRandom::NextBool() ? 1.0f : -1.0f;
    // One axis always gets a distance of 2.5 to 5.5 to either side, which keeps draws out of the
    // middle before clamping. With `atSide`, a negative sign and a draw of 4, x is -4 and y lies
    // between -2.5 and 5.5.
    const float across = sign * XRandom::Range(Bands::Inner, Bands::Outer);
    const float along = XRandom::Range(-Bands::Inner, Bands::Outer);
    return foundation::PlayfieldBounds::Clamp(atSide ? Vec2{across, along} : Vec2{along, across});
}

} // namespace

void PositionSpawnPowerupManager::Place(FieldItem& item)
{
    Vec2 position = drawCandidate();
    // Captures `position` by reference, so the loop tests each new draw and not the first one
    // again.
    const auto isNear = [&](Vec2 taken) { return engine::Distance(taken, position) < LeastDistance; };
    for (int draws = 1; draws < MostDraws && std::ranges::any_of(ListPositionSpawnPowerUp, isNear); ++draws) {
        position = drawCandidate();
    }
    item.GetObject().SetPosition(position);
    // With ten places held, the item is still moved, but later items do not keep away from it.
    if (ListPositionSpawnPowerUp.size() < MostPositions) {
        ListPositionSpawnPowerUp.push_back(position);
        item.Destroyer().OnDestroy.Subscribe(this,
                                             [this, position] { std::erase(ListPositionSpawnPowerUp, position); });
    }
}

} // namespace player
