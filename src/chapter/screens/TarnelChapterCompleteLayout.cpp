/*
 * Lays out the popup for a won chapter and preloads the art that it shows. The builder puts rays,
 * a glow, petals and a cheering figure into one content box, then adds the dialog and hands its
 * controls to the controller. The preload shares the size constants with the builder, so changing
 * one of them keeps both in step; a picture that is swapped in the builder has to be changed in
 * the preload too.
 */
#include "chapter/Figures.h"
#include "chapter/screens/TarnelChapterComplete.h"
#include "common/CoinCounter.h"
#include "engine/animation/Rig.h"
#include "engine/render/Particles.h"
#include "engine/scene/Camera.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace chapter {

namespace {

// The common centre of the rays and the glow, behind the figure.
constexpr kit::Vec2 Crown{0, 430};
constexpr float RaysSize = 1250;
constexpr float GlowSize = 720;
constexpr float NinjaScale = 2.6f;
constexpr float CoinSize = 124;
constexpr std::string_view Ninja = "characters/ninja";

// Petals start along a line as wide as the canvas and 40 units beyond its top edge, so that they
// don't appear in view. A rate of 9 over a lifetime of 7 keeps about 63 alive, and each travels
// between 1540 and 2660 units.
void buildPetals(kit::Parent canvas)
{
    canvas.Get()
        .AddChild("Petals", {0, engine::CanvasSize.y * 0.5f + 40})
        .Add<engine::Particles>({.pictures = {"effects/particles#petal", "effects/particles#star"},
                                 .rate = 9,
                                 .prewarm = true,
                                 .box = {engine::CanvasSize.x, 0},
                                 .direction = -90,
                                 .spread = 30,
                                 .speed = {220, 380},
                                 .lifetime = 7,
                                 .sway = 40,
                                 .size = {0.9f, 1.6f},
                                 .rotation = {0, 360},
                                 .spin = {-120, 120},
                                 .space = engine::Space::Local,
                                 .clock = engine::Clock::Real});
}

} // namespace

void PreloadTarnelChapterComplete()
{
    kit::PreloadGlow({GlowSize, GlowSize});
    // The cheering ninja is drawn more than twice as large as on the field, and the dialog's pieces nowhere in a run.
    engine::Rig::PreloadAt(Ninja, NinjaScale, engine::Picture::Variants::Plain, WornSkin(Ninja));
    for (const engine::Picture picture :
         {kit::RibbonPicture(kit::Primary), kit::ButtonPicture(kit::Primary), kit::ButtonPicture(kit::Blue)}) {
        engine::Picture::Preload(picture.Name());
    }
    for (const std::string_view name : {"ui/panel", "ui/well", "ui/video"}) {
        engine::Picture::Preload(name);
    }
    engine::Picture::PreloadOver("ui/coin", {CoinSize, CoinSize});
}

void BuildTarnelChapterComplete(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    // One box holds the scenery and the dialog, so that MakeScreen gets them as a single object.
    auto& content = kit::Box(canvas);
    kit::StillRays(content, kit::color::Gold.WithAlpha(0.55f), RaysSize, {.at = Crown});
    kit::Glow(content, kit::color::Cream, GlowSize, {.at = Crown});
    common::CoinCounter::Build(content);
    buildPetals(content);
    auto& ninja = widgets::Figure(content, Ninja, "cheer", NinjaScale, {.at = {0, 490}});

    auto& dialog = kit::Dialog(content, "CHAPTER 1", {.anchor = kit::Top, .at = {0, -800}});
    kit::Label(dialog, "COMPLETE!", kit::Headline.In(kit::color::Gold));
    auto& reward = kit::AsRow(kit::Well(dialog, {.size = {620, 190}}));
    kit::Icon(reward, "ui/coin", CoinSize);
    // The members are built in the order written, which stacks the triple button above Next in the
    // dialog.
    auto& screen = root.Add<TarnelChapterComplete>(TarnelChapterComplete::Layout{
        .ninja = ninja,
        .title = dialog.Text,
        .coins = kit::Label(reward, "+0", kit::Headline),
        .x3 = widgets::Button(dialog, "Reward x3", {kit::Blue, "ui/video"}, {.name = "Triple", .size = {620, 128}}),
        .next = widgets::Button(dialog, "Next", kit::Primary, {.size = {620, 136}})});
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, content);
}

} // namespace chapter
