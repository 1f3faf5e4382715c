/*
 * Builds and runs the dialog that offers a rewarded video to a player without stamina and then
 * goes straight to the gameplay scene. The counters are set up on activation, and the buttons
 * listen between OnShown and OnHidden. Watching passes through a connection check, the attempt to
 * show a video and the callback after it; either of the first two can end in a warning instead.
 */
#include "hub/legacy/OutOfStamina.h"

#include "classic/progress/StaminaManager.h"
#include "common/CoinPanel.h"
#include "foundation/C.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "hub/legacy/Notices.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"

namespace hub::legacy {

using foundation::SceneManager;
using services::TrackingManager;

void OutOfStamina::OnActive(const foundation::DataPtr&)
{
    _layout.coinPanel.Init(true);
    _layout.staminaManager.Init(false);
    TrackingManager::TrackOpenScreen("scr_out_of_stamia");
}

void OutOfStamina::OnShown()
{
    _layout.watchBtn.OnClicked.Subscribe(this, &OutOfStamina::watchAd);
    _layout.closeBtn.OnClicked.Subscribe(this, [] {
        TrackingManager::TrackTapButton("btn_out_of_stamina_");
        SceneManager::Close(false);
    });
}

void OutOfStamina::OnHidden()
{
    _layout.watchBtn.RemoveAllListeners();
    _layout.closeBtn.RemoveAllListeners();
    _layout.coinPanel.OnHidden();
}

void OutOfStamina::watchAd()
{
    // Offline taps end here, before tracking, so the tap event counts only attempts made with a
    // connection.
    if (!RequireConnection()) {
        return;
    }
    TrackingManager::TrackTapButton("btn_out_of_stamina_watch_ads");
    // Captures nothing, so it doesn't depend on the dialog still existing when the video closes. A
    // video closed without a reward changes nothing here, and the player stays where they were.
    const auto onClosed = [](bool rewarded) {
        if (rewarded) {
            TrackingManager::TrackEarnVirtualCurrency("out_of_stamina", "stamina", 1, "n/a");
            SceneManager::Scene(C::Scenes::Gameplay, true);
        }
    };
    // A false result is taken to mean that no video could be shown, so the player gets a warning.
    if (!services::RewardedVideo::TryShow(this, {}, onClosed)) {
        ShowWarning("no_video", "no_video_content");
    }
}

void BuildOutOfStamina(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& dialog = kit::Dialog(canvas, "Out of stamina");
    auto& stage = kit::Box(dialog, {.size = {kit::Full, 340}});
    kit::Rays(stage, kit::color::Sky.WithAlpha(0.7f), 400);
    kit::Icon(stage, "ui/bolt", 240);
    kit::Body(dialog, "Rest a while, or watch a video and play right away.");
    // Made before the layout, because the CoinPanel is added to this pill's object and given its
    // text.
    auto& coins = kit::Pill(canvas, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});
    const OutOfStamina::Layout layout{
        .watchBtn = widgets::Button(dialog, "Watch and play", {kit::Jade, "ui/video"}, {.name = "WatchAd"}),
        .closeBtn = widgets::CloseButton(dialog),
        .staminaManager = classic::StaminaManager::Build(canvas, {.anchor = kit::TopLeft, .at = {60, -58}}),
        .coinPanel = coins.GetObject().Add<common::CoinPanel>(widgets::AsText(coins.Text))};
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(root.Add<OutOfStamina>(layout), dialog.GetObject());
}

} // namespace hub::legacy
