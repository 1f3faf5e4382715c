/*
 * Builds a strip of icons behind a mask and slides it so that it stops on a chosen skill. `Load`
 * must come before each `Spin`: it places the result in `FinalCell` and winds the strip to its
 * last cell, from where the spin runs back. Positions come from `depthOf`, since lifting the strip
 * by a cell's depth brings that cell to the middle of the window.
 */
#include "chapter/draft/SkillReel.h"

#include "chapter/LevelData.h"
#include "chapter/draft/SkillLook.h"
#include "engine/core/Random.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Tweens.h"
#include "kit/Pictures.h"

namespace chapter {

using engine::ui::Image;
using engine::ui::RectTransform;

namespace {

constexpr int ReelCells = 14;
/// Not the first, so that there is one more to glimpse when the reel overshoots.
constexpr int FinalCell = 1;
constexpr float CellH = 310.0f;
constexpr float Overshoot = 1.05f;

/// How far below the top of the strip the middle of a cell lies.
constexpr float depthOf(int cell)
{
    return CellH * (static_cast<float>(cell) + 0.5f);
}

} // namespace

SkillReel& SkillReel::Build(kit::Parent card)
{
    auto& reel = kit::Box(card, {.name = "Reel", .at = {0, WindowY}, .size = Window});
    reel.Add<engine::ui::Mask>();
    // The pivot at the top makes the strip's Y equal to the depth shown in the window's middle.
    auto& strip = kit::Box(reel, {.name = "Strip", .size = {CellH, CellH * ReelCells}, .pivot = kit::Top});
    std::vector<Image*> icons;
    for (int cell = 0; cell < ReelCells; ++cell) {
        // Places the icon's top edge half an icon above the cell's middle; for cell 0 that is
        // 127.5 - 155 = -27.5.
        const kit::Place place{.anchor = kit::Top, .at = {0, IconSize / 2 - depthOf(cell)}};
        icons.push_back(&kit::Icon(strip, "", IconSize, place));
    }
    return reel.Add<SkillReel>(RectTransform::Of(strip), std::move(icons));
}

// `Load` writes to `FinalCell`, so at least two icons are needed.
SkillReel::SkillReel(RectTransform& strip, std::vector<Image*> icons) : _strip(strip), _icons(std::move(icons)) {}

void SkillReel::Load(const SkillDef& result)
{
    const std::vector<SkillDef>& skills = LevelData::Skills().Skills;
    for (Image* icon : _icons) {
        const auto index = static_cast<size_t>(engine::Random::Cosmetic().Range(0, static_cast<int>(skills.size())));
        icon->SetPicture(skills.empty() ? engine::Picture() : SkillLook::Of(skills[index]).icon);
    }
    // Has to follow the loop, which fills this cell at random too.
    _icons[FinalCell]->SetPicture(SkillLook::Of(result).icon);
    _strip.SetAnchoredY(depthOf(ReelCells - 1));
}

engine::Tween SkillReel::Spin(float seconds)
{
    // Travels from 4185 (cell 13) to 465 (cell 1), which is twelve cells.
    return engine::tween::AnchorMoveY(_strip, depthOf(FinalCell), seconds)
        .SetEase(engine::Ease::OutBack, Overshoot)
        .OnRealTime();
}

} // namespace chapter
