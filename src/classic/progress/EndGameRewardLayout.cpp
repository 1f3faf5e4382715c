/*
 * Builds the widgets of the bonus offer and hands them to EndGameReward. Both prizes, coins and
 * stamina, come from the same helper, and their amounts and the countdown start as empty texts
 * that the screen fills when it opens.
 */
#include "classic/progress/EndGameReward.h"

#include "classic/progress/StaminaManager.h"
#include "common/CoinPanel.h"
#include "engine/render/Particles.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/AuraEffect.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

namespace {

// References to parts that belong to the object tree, so a Prize may be dropped once they are
// copied into the Layout.
struct Prize {
    engine::Object& panel;
    foundation::XText& amount;
    foundation::AuraEffect& aura;
};

// The part names both the child object and its picture: "glow" takes "effects/particles#glow".
// playOnEnable is off because EndGameReward starts the aura itself through Play.
engine::Particles& drift(engine::Object& parent, const std::string& part, engine::Color color, float rate)
{
    return parent.AddChild(part).Add<engine::Particles>({.pictures = {"effects/particles#" + part},
                                                         .colors = {color},
                                                         .rate = rate,
                                                         .playOnEnable = false,
                                                         .radius = {70, 120},
                                                         .speed = {20, 60},
                                                         .size = {0.6f, 1.1f},
                                                         .alphaOverLife = {0, 1, 1, 0},
                                                         .space = engine::Space::Local,
                                                         .clock = engine::Clock::Real});
}

Prize buildPrize(kit::Parent row, std::string_view icon, engine::Color light)
{
    auto& panel = kit::Box(row, {.size = {370, 420}});
    auto& stage = kit::Box(panel, {.at = {0, 50}, .size = {300, 300}});
    kit::Rays(stage, light.WithAlpha(0.6f), 370);
    auto& aura = stage.Add<foundation::AuraEffect>(drift(stage, "glow", light, 4), drift(stage, "dot", light, 5),
                                                   drift(stage, "twinkle", engine::White, 5));
    kit::Icon(stage, icon, 230);
    auto& amount = widgets::Text(panel, "", kit::Heading.In(light), {.anchor = kit::Bottom, .size = {370, 90}});
    return {panel, amount, aura};
}

} // namespace

void BuildEndGameReward(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Backdrop(canvas);
    kit::Shade(canvas, kit::color::Dim.WithAlpha(0.3f));
    auto& dialog = kit::Dialog(canvas, "Bonus reward", kit::Gold);
    kit::Body(dialog, "Yours for a short video!");
    auto& prizes = kit::Row(dialog);
    const Prize coins = buildPrize(prizes, "items/package2", kit::color::Gold);
    const Prize stamina = buildPrize(prizes, "ui/bolt", kit::color::Sky);
    auto& timer = kit::Row(dialog, {.gap = 16});
    kit::Icon(timer, "ui/clock", 72);
    auto& countdown = widgets::Text(timer, "", kit::Strong.Sized(60).Left(), {.size = {110, 80}});
    auto& buttons = kit::Row(dialog, {.gap = 32});
    auto& coinPill = kit::Pill(canvas, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});

    // Initialisers run in the order of the Layout's members, so the watch button is created before
    // the close button. The whole stamina panel is passed because a prize without stamina hides
    // it. The Effects box must hold nothing but flying rewards, as OnHidden destroys all its
    // children.
    const EndGameReward::Layout layout{
        .watchBtn = widgets::Button(buttons, "Watch", {kit::Jade, "ui/video"}),
        .closeBtn = widgets::Button(buttons, "No thanks", kit::Quiet),
        .gold = coins.amount,
        .stamia = stamina.amount,
        .countdown = countdown,
        .stamiaPanel = stamina.panel,
        .coinPanel = coinPill.GetObject().Add<common::CoinPanel>(widgets::AsText(coinPill.Text)),
        .staminaManager = StaminaManager::Build(canvas, {.anchor = kit::TopLeft, .at = {60, -58}}),
        .coinAuraEffect = coins.aura,
        .stamiaAuraEffect = stamina.aura,
        .effectRoot = kit::Box(canvas, {.name = "Effects"})};
    // Puts the close button first in the row, ahead of the watch button created before it.
    layout.closeBtn.GetObject().SetSiblingIndex(0);
    // The component keeps its own copy of the Layout, so this local may go when the function
    // returns.
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(root.Add<EndGameReward>(layout), dialog.GetObject());
}

} // namespace classic
