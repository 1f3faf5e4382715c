/*
 * Builds and runs the daily reward dialog. On activation the profile brings the calendar up to
 * date, then the cells redraw and their claims are subscribed to. A tapped cell raises OnClaim,
 * and onClaim grants the reward, starts its flight to the matching counter and marks the day as
 * received, after which the cell redraws itself. Claims are heard from OnActive until OnHidden,
 * the close button from OnShown.
 */
#include "hub/legacy/daily/DailyReward.h"

#include "classic/progress/StaminaManager.h"
#include "common/CoinPanel.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "hub/legacy/RewardFlights.h"
#include "hub/legacy/daily/DailyRewardItem.h"
#include "kit/Plate.h"
#include "services/tracking/TrackingManager.h"

#include <array>

namespace hub::legacy {

using services::TrackingManager;

namespace {

constexpr std::size_t CellsInRow = 3;
constexpr float LastRowScale = 1.3f;

} // namespace

void DailyReward::OnActive(const foundation::DataPtr&)
{
    // Has to come before the cells refresh, since they read the daily states from the profile.
    G::ProfileService().CheckDailyReward();
    _layout.coinPanel.Init(true);
    _layout.staminaManager.Init(false);
    TrackingManager::TrackOpenScreen("scr_daily_reward");
    for (DailyRewardItem* item : _layout.items) {
        item->Refresh();
        item->OnClaim.Subscribe(this, &DailyReward::onClaim);
    }
}

void DailyReward::OnShown()
{
    _layout.closeBtn.OnClicked.Subscribe(this, &DailyReward::OnKeyBack);
}

void DailyReward::OnHidden()
{
    _layout.closeBtn.RemoveAllListeners();
    _layout.coinPanel.OnHidden();
    for (DailyRewardItem* item : _layout.items) {
        // Pairs with the subscription in OnActive, so that a reopened dialog doesn't start with an
        // old one in place.
        item->OnClaim.Unsubscribe(this);
    }
}

void DailyReward::onClaim(DailyRewardItem& item)
{
    data::ProfileService& profile = G::ProfileService();
    // Read once up front, so that the grant, the flight and the tracking all use the same number.
    const int amount = item.Amount();
    // From the cell's picture of its reward along the row and up the counter's side, clear of the days' words.
    const engine::Vec2 start = item.RewardPosition();
    // In both branches the reward is granted before its flight starts. The flight is only for
    // show, and hiding the dialog in the middle of it costs the player nothing.
    if (item.PaysCoins()) {
        profile.AddCoin(amount, true);
        // The CoinPanel sits on the pill's icon, so its position is the icon's. The last argument
        // of UpTheSide is the side of the pill: true for coins at the top right, false for stamina
        // at the top left.
        _layout.flights.Coins(start, _layout.coinPanel.GetObject().Position(),
                              RewardFlights::UpTheSide(start, _layout.coinPill, true));
        TrackingManager::TrackEarnVirtualCurrency("daily_reward", "coins", amount, "n/a");
        TrackingManager::TrackBiResourceEvent("source", "daily_reward", "n/a", "coins", amount, "n/a", profile.Coin());
    } else {
        _layout.staminaManager.AddStaminaReward(amount);
        _layout.flights.Stamina(amount, start, _layout.staminaPill.Icon->GetObject().Position(),
                                RewardFlights::UpTheSide(start, _layout.staminaPill, false));
        TrackingManager::TrackEarnVirtualCurrency("daily_reward", "stamina", amount, "n/a");
    }
    // The cell refreshes as soon as this handler returns and reads its state from the profile, so
    // the day must be marked by then or it would still look claimable.
    profile.ReceivedDailyReward(item.Data().ID);
    TrackingManager::TrackTapButton("btn_daily_reward_claim");
}

void BuildDailyReward(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& dialog = kit::Dialog(canvas, "Daily reward");
    kit::Body(dialog, "Come back every day for a gift.");
    // The last row is scaled by 1.3, which makes a cell of 290 stand 377 high; its box of 390 has
    // room for that.
    const std::array rows{&kit::Row(dialog), &kit::Row(dialog),
                          &kit::Row(kit::Box(dialog, {.size = {kit::Full, 390}}))};
    rows.back()->SetLocalScale({LastRowScale, LastRowScale});
    std::vector<DailyRewardItem*> items;
    for (const data::DailyRewardData& reward : G::DataService().DailyRewards()) {
        // The size before the push is the new cell's index: 0 to 2 go to the first row, 3 to 5 to
        // the second, 6 to the last. The cap keeps a longer table in bounds, as index 9 would give
        // row 3 and lands in row 2.
        items.push_back(&DailyRewardItem::Build(*rows[std::min(items.size() / CellsInRow, rows.size() - 1)], reward));
    }
    auto& coins = kit::Pill(canvas, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});
    auto& stamina = classic::StaminaManager::Build(canvas, {.anchor = kit::TopLeft, .at = {60, -58}});
    DailyReward::Layout layout{.coinPanel = coins.Icon->GetObject().Add<common::CoinPanel>(widgets::AsText(coins.Text)),
                               .staminaManager = stamina,
                               .coinPill = coins,
                               .staminaPill = stamina.GetObject().Get<kit::Plate>(),
                               .closeBtn = widgets::CloseButton(dialog),
                               .items = std::move(items),
                               .flights = kit::Box(canvas, {.name = "Effects"}).Add<RewardFlights>()};
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(root.Add<DailyReward>(std::move(layout)),
                                                             dialog.GetObject());
}

} // namespace hub::legacy
