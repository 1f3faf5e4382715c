/*
 * Offers coins for a watched video and sees to it that the dialog closes only once per opening. A
 * rewarded video hides the panel, lets the coins fly and then leaves; if no video can be shown,
 * the dialog leaves at once and a notice follows. The ways out all pass through leave(), which
 * _isClose guards.
 */
#include "classic/dialogs/NotEnoughGold.h"

#include "common/AdCoins.h"
#include "common/CoinCounter.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

NotEnoughGold::NotEnoughGold(const Layout& layout) : _layout(layout)
{
    _layout.close.OnClicked.Subscribe(this, &NotEnoughGold::OnKeyBack);
    _layout.watchAd.OnClicked.Subscribe(this, &NotEnoughGold::onWatchAd);
}

void NotEnoughGold::OnActive(const foundation::DataPtr&)
{
    // Undoes what an earlier opening left behind: with the flag still set leave() would do
    // nothing, and after a reward the panel would still be hidden.
    _isClose = false;
    _layout.basePanel.SetActive(true);
}

void NotEnoughGold::OnKeyBack()
{
    // The close button comes here too. The flag is tested before leave() tests it, so that a press
    // after leaving is not tracked.
    if (!_isClose) {
        services::TrackingManager::TrackTapButton("btn_neg_close");
        leave();
    }
}

void NotEnoughGold::onWatchAd()
{
    const auto onClosed = [this](bool rewarded) {
        // A video that ends without a reward changes nothing, so the dialog stays open for another
        // try.
        if (rewarded) {
            grantAdReward();
        }
    };
    if (!services::RewardedVideo::TryShow(this, "reward_outofcoin", onClosed)) {
        leave();
        common::AdCoins::ShowNoVideo();
    }
}

void NotEnoughGold::grantAdReward()
{
    _layout.basePanel.SetActive(false);
    // The dialog leaves only when the coins report that they are done, not when the video ends.
    _layout.coins.Grant(_layout.startPanel.Position(), [this] { leave(); });
}

void NotEnoughGold::leave()
{
    // The first caller sets the flag and closes the dialog; later calls find it set and do
    // nothing.
    if (!std::exchange(_isClose, true)) {
        foundation::SceneManager::Close(true, SceneName());
    }
}

void BuildNotEnoughGold(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas, kit::color::Dim.WithAlpha(0.4f));
    auto& dialog = kit::Dialog(canvas, "Not enough coins");
    auto& stage = kit::Box(dialog, {.size = {kit::Full, 340}});
    kit::Rays(stage, kit::color::Gold.WithAlpha(0.6f), 400);
    kit::Icon(stage, "items/package2", 280);

    auto& watchAd = widgets::Button(dialog, "", kit::Jade, {.name = "WatchAd", .size = {680, 200}});
    kit::Icon(watchAd, "ui/video", 120, {.anchor = kit::Left, .at = {50, 9}});
    kit::Label(watchAd, fmt::format("<color=#FDE49F>WATCH AD</color><br>FOR {} COINS", common::AdCoins::Amount()),
               kit::Caption.Sized(50), {.anchor = kit::Centre, .at = {64, 10}});

    // The counter and the box for the effects belong to the canvas, not to the dialog, so they
    // stay visible when grantAdReward hides the dialog.
    auto& counter = common::CoinCounter::Build(canvas);
    const NotEnoughGold::Layout layout{.basePanel = dialog.GetObject(),
                                       .startPanel = stage,
                                       .watchAd = watchAd,
                                       .close = widgets::CloseButton(dialog),
                                       .coins = kit::Box(canvas, {.name = "Effects"}).Add<common::AdCoins>(counter)};
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(root.Add<NotEnoughGold>(layout), dialog.GetObject());
}

} // namespace classic
