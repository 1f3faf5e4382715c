/*
 * Builds the defeat popup as a tree of widgets and gives its controller references to the ones it
 * works with. `BuildTarnelLevelFail` fills a dialog from top to bottom with the scene, a line of
 * text, the skill grid and the buttons, then adds the controller and makes the screen from it and
 * the dialog. `PreloadTarnelLevelFail` belongs earlier in the run and loads art for the same
 * widgets, so both functions take their scales and the glow's size from the same constants.
 */
#include "chapter/Figures.h"
#include "chapter/screens/SkillGrid.h"
#include "chapter/screens/TarnelLevelFail.h"
#include "common/CoinCounter.h"
#include "engine/animation/Rig.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

namespace {

constexpr float GlowSize = 440;
constexpr float VictorScale = 1.15f;
constexpr float FallenScale = 1.6f;
constexpr std::string_view Ninja = "characters/ninja";

/// The fallen ninja between two of the victors.
foundation::XSkeletonGraphic& buildScene(kit::Parent dialog)
{
    auto& scene = kit::Box(dialog, {.size = {kit::Full, 270}});
    kit::Glow(scene, kit::color::Blossom, GlowSize);
    widgets::Figure(scene, "enemies/onigiri", "sushi_idle", VictorScale, {.at = {-260, -50}});
    widgets::Figure(scene, "enemies/salmon_nigiri", "salmon_idle", VictorScale, {.at = {260, -50}});
    return widgets::Figure(scene, Ninja, "over_idle", FallenScale);
}

} // namespace

// A figure, button colour or icon that is changed in the build must be changed here too, or this
// preload no longer covers it. The scales follow by themselves through the constants.
void PreloadTarnelLevelFail()
{
    kit::PreloadGlow({GlowSize, GlowSize});
    // The figures are drawn larger than on the field, and the dialog's pieces nowhere else in a run.
    engine::Rig::PreloadAt("enemies/onigiri", VictorScale);
    engine::Rig::PreloadAt("enemies/salmon_nigiri", VictorScale);
    engine::Rig::PreloadAt(Ninja, FallenScale, engine::Picture::Variants::Plain, WornSkin(Ninja));
    for (const engine::Picture picture :
         {kit::RibbonPicture(kit::Purple), kit::ButtonPicture(kit::Blue), kit::ButtonPicture(kit::Jade)}) {
        engine::Picture::Preload(picture.Name());
    }
    for (const std::string_view name : {"ui/panel", "ui/well", "ui/video", "ui/home"}) {
        engine::Picture::Preload(name);
    }
}

void BuildTarnelLevelFail(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    common::CoinCounter::Build(canvas);
    auto& dialog = kit::Dialog(canvas, "Defeated", kit::Purple, {.at = {0, -24}});
    auto& ninja = buildScene(dialog);
    kit::Body(dialog, "Get back up and keep your skills!");
    auto& skills = SkillGrid::Build(dialog, SkillGrid::Slots::Still);
    const kit::Vec2 wide{620, 128};
    // Braced initialisers run from left to right and must keep the order of the fields in
    // `Layout`, so the buttons are created as ad, coins, home. Reordering the fields would reorder
    // the buttons in the dialog.
    auto& screen = root.Add<TarnelLevelFail>(TarnelLevelFail::Layout{
        .ninja = ninja,
        .skills = skills,
        .adContinue =
            widgets::Button(dialog, "Free revive", {kit::Blue, "ui/video"}, {.name = "ReviveForAd", .size = wide}),
        .coinContinue = widgets::Button(dialog, "Revive", kit::Look(kit::Jade).Priced("0"),
                                        {.name = "ReviveForCoins", .size = wide}),
        .home = widgets::Button(dialog, "Home", {kit::Quiet, "ui/home"}, {.size = {340, 108}})});
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, dialog.GetObject());
}

} // namespace chapter
