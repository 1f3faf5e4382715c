/*
 * Hangs a text one default radius below the middle of the energy circle and writes the gun's level
 * into it, as in "lv: 3".
 */
#include "classic/run/LevelPanel.h"

#include "battle/Layers.h"
#include "data/tables/DataService.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "player/EnergyCircle.h"

namespace classic {

LevelPanel& LevelPanel::Build(player::EnergyCircle& circle)
{
    const float radius = G::DataService().BlockConfig().DefaultRopeCircleSize;
    engine::Object& label = circle.GetObject().AddChild("LevelPanel", {0.0f, -radius});
    auto& text = label.Add<engine::WorldText>({.layer = battle::SortingLayer::Walls});
    // The circle has to know the label to move it, since the place given above fits the default
    // radius alone.
    circle.SetLevelPanel(label);
    return label.Add<LevelPanel>(text);
}

void LevelPanel::UpdateLevel(int level)
{
    _levelText.SetText("lv: " + std::to_string(level));
}

} // namespace classic
