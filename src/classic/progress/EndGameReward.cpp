/*
 * Runs the screen that offers a prize for watching a video. OnActive picks the prize, shows its
 * worth and starts a countdown; from there the offer ends by the close button, by the clock
 * running out or by a video, and all three lead to closeScene. The task group _offer holds the
 * countdown until settleVideo replaces it. _earnGold begins as the run's coins and becomes the
 * reward's, and its value at closing is what is stored when the screen followed a run.
 */
#include "classic/progress/EndGameReward.h"

#include "classic/dialogs/Warning.h"
#include "classic/progress/StaminaManager.h"
#include "common/CoinPanel.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/pools/Assets.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/AuraEffect.h"
#include "foundation/widgets/CollectCoinEffect.h"
#include "foundation/widgets/XButton.h"
#include "foundation/widgets/XText.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "services/ads/IAdsService.h"
#include "services/ads/RewardedVideo.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

using foundation::SceneManager;
using services::TrackingManager;

namespace {

constexpr const char* BtnWatchAds = "btn_end_game_reward_accept";
constexpr const char* RewardSource = "end_game_reward";
constexpr float FlightSeconds = 4.0f;
constexpr float CloseDelaySeconds = 3.0f;

void warn(std::string_view titleKey, std::string_view contentKey)
{
    const auto data = std::make_shared<Warning::Data>();
    data->Title = foundation::TextHelper::GetTextByKey(titleKey);
    data->Content = foundation::TextHelper::GetTextByKey(contentKey);
    SceneManager::View(C::Scenes::Warning, false, true, data);
}

bool isPurse(const data::EndGameRewardData& reward)
{
    return reward.GetRewardNumberByRewardID("gold") != -1;
}

} // namespace

EndGameReward::EndGameReward(const Layout& layout) : _layout(layout)
{
    _layout.closeBtn.OnClicked.Subscribe(this, &EndGameReward::closeScene);
    _layout.watchBtn.OnClicked.Subscribe(this, &EndGameReward::watchAd);
}

void EndGameReward::OnActive(const foundation::DataPtr&)
{
    auto& profile = G::ProfileService();
    engine::Camera::Main().SetBlurred(true);
    const auto data = Argument<Data>();
    _earnGold = data ? data->Gold : 0;
    _openInMainMenu = !data || data->OpenInMainMenu;
    TrackingManager::TrackOpenScreen("scr_end_game_reward");

    // Tries the prize already chosen first, so a declined offer can come back the same, and draws
    // from the pool only when that gives no row.
    _rewardData = G::DataService().GetEndGameRewardDataByID(profile.GetChosenEndGameReward());
    if (!_rewardData) {
        _rewardData = G::DataService().GetEndGameRewardDataByID(profile.GetRandomEndGameRewardFromPool());
    }
    if (!_rewardData) {
        // The saved pool names prizes that the table no longer has.
        profile.ResetEndGameRewardPool();
        _rewardData = &G::DataService().EndGameRewards().at(0);
    }
    showReward();
    enableButtons(true);
    _layout.coinPanel.Init(true);
    _layout.staminaManager.Init(false);

    const float seconds = _openInMainMenu ? profile.RemainEndGameRewardTime()
                                          : static_cast<float>(G::DataService().CountDownTimeEndGameReward());
    showCountdown(static_cast<int>(seconds));
    // An offer reopened with no time left waits for the buttons: a clock at "0s" would read as if it had run out.
    _layout.countdown.GetObject().Parent()->SetActive(seconds > 0.0f);
    if (seconds > 0.0f) {
        _offer.Restart(countDown(seconds));
    }
    profile.SetStartTimeEndGameReward(engine::DateTime::Now());
}

void EndGameReward::OnHidden()
{
    _offer.Cancel();
    _layout.coinPanel.OnHidden();
    // Walks a copy of the list, since destroying an effect may change the children being walked.
    for (engine::Object* effect : std::vector(_layout.effectRoot.Children())) {
        foundation::Assets::Destroy(*effect);
    }
}

void EndGameReward::showReward() const
{
    const int stamina = _rewardData->GetRewardNumberByRewardID("stamia");
    _layout.stamiaPanel.SetActive(stamina > 0);
    if (stamina > 0) {
        _layout.stamia.SetValue(std::to_string(stamina));
        _layout.stamiaAuraEffect.Play();
    }
    _layout.gold.SetValue(
        isPurse(*_rewardData)
            ? std::to_string(rewardCoins())
            : fmt::format("x{} = {}", _rewardData->GetRewardNumberByRewardID("multi"), rewardCoins()));
    _layout.coinAuraEffect.Play();
}

// A multiplier works on the run's coins: 100 with 3 gives 300. A purse is picked by the unlocked
// kinds, held within the list: of three purses, 5 unlocked give min(5, 3) - 1 = 2, the last, and 0
// unlocked give the first. An empty list throws.
int EndGameReward::rewardCoins() const
{
    if (!isPurse(*_rewardData)) {
        return _earnGold * _rewardData->GetRewardNumberByRewardID("multi");
    }
    const std::vector<int>& purses = _rewardData->RewardMulti;
    const int kinds = std::min(G::ProfileService().GetCurrentBlockTypeUnlocked(), static_cast<int>(purses.size()));
    return purses.at(static_cast<std::size_t>(std::max(kinds - 1, 0)));
}

void EndGameReward::showCountdown(int seconds) const
{
    _layout.countdown.SetValue(fmt::format("{}s", seconds));
}

// Runs on real time. The remaining seconds are saved only when the shown number changes, not on
// every frame; shown starts at -1 so that the first number counts as a change.
engine::Task<> EndGameReward::countDown(float seconds)
{
    int shown = -1;
    while (seconds > 0.0f) {
        co_await engine::NextFrame();
        seconds -= engine::Time::RealDelta();
        const int secondsPart = engine::TimeSpan::FromSeconds(seconds).Seconds();
        if (std::exchange(shown, secondsPart) != secondsPart) {
            showCountdown(secondsPart);
            G::ProfileService().SetRemainEndGameRewardTime(static_cast<float>(secondsPart));
        }
    }
    // closeScene stores this field after a run, so it is cleared before that call and not after
    // it.
    _earnGold = 0;
    spendOffer();
    closeScene();
}

void EndGameReward::watchAd()
{
    if (!platform::Device::IsOnline()) {
        warn("title_warning", "warning_no_internet");
        return;
    }
    TrackingManager::TrackTapButton(BtnWatchAds);
    // A video that fails to display closes inside the call that shows it.
    const auto closed = std::make_shared<bool>(false);
    services::IAdsService& ads = G::AdsService();
    // The started event is registered for this screen and has to be removed on either way out,
    // here or where TryShow fails.
    const auto onClosed = [this, closed, &ads](bool rewarded) {
        *closed = true;
        ads.RemoveRewardAdStartedEvent(this);
        _offer.Restart(settleVideo(rewarded));
    };
    ads.AddRewardAdStartedEvent(this,
                                [] { engine::Log::Info("=========== START VIDEO REWAWRED ADS OMC ==========="); });
    if (!services::RewardedVideo::TryShow(this, {}, onClosed)) {
        ads.RemoveRewardAdStartedEvent(this);
        warn("no_video", "no_video_content");
        return;
    }
    enableButtons(false);
    // If the video has already closed, _offer now holds settleVideo, and cancelling would lose the
    // reward. Otherwise it still holds the countdown, which must not run out and close the screen
    // behind the video.
    if (!*closed) {
        _offer.Cancel();
    }
}

// The first wait lets watchAd finish when the video closes inside TryShow. The offer is spent
// whether or not the reward was earned, and before the delay, so the prize is already out of the
// pool while the coins fly.
engine::Task<> EndGameReward::settleVideo(bool rewarded)
{
    co_await engine::NextFrame();
    spendOffer();
    if (rewarded) {
        receiveReward();
        co_await engine::RealSeconds(CloseDelaySeconds);
    }
    closeScene();
}

void EndGameReward::receiveReward()
{
    // Must run once per offer: rewardCoins multiplies _earnGold, which is overwritten here, so 100
    // at 3 becomes 300 and a second call would make it 900.
    _earnGold = rewardCoins();
    TrackingManager::TrackEarnVirtualCurrency(RewardSource, "coins", _earnGold, "n/a");
    G::ProfileService().AddCoin(_earnGold);
    if (_earnGold > 0) {
        fly(_earnGold, _layout.gold.GetObject().Position(), _layout.coinPanel.GetObject().Position(), false);
    }
    _earnStamia = _rewardData->GetRewardNumberByRewardID("stamia");
    if (_earnStamia > 0) {
        _layout.staminaManager.AddStaminaReward(_earnStamia);
        TrackingManager::TrackEarnVirtualCurrency(RewardSource, "stamina", _earnStamia, "n/a");
        fly(_earnStamia, _layout.stamia.GetObject().Position(), _layout.staminaManager.GetObject().Position(), true);
    }
}

// The amount is a reference to _earnGold or _earnStamia, since the effect's callback sets the
// field itself to 0.
void EndGameReward::fly(int& amount, engine::Vec2 from, engine::Vec2 to, bool isStamina)
{
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinDrop1);
    // The effect lies below this screen, so it cannot outlive the amount.
    foundation::CollectCoinEffect::Spawn(_layout.effectRoot)
        .StartAnim(
            amount, from, to, FlightSeconds, [&amount] { amount = 0; }, false, isStamina);
}

void EndGameReward::spendOffer() const
{
    G::ProfileService().SetRemainEndGameRewardTime(0.0f);
    G::ProfileService().RemoveFromEndGameRewardPool(_rewardData->ID);
}

void EndGameReward::enableButtons(bool enable) const
{
    _layout.watchBtn.SetEnable(enable);
    _layout.closeBtn.SetEnable(enable);
}

// The close button comes straight here without spendOffer, so the pool and the saved seconds stay
// and the prize can be offered again.
void EndGameReward::closeScene()
{
    enableButtons(false);
    engine::Camera::Main().SetBlurred(false);
    if (_openInMainMenu) {
        SceneManager::Close(true, SceneName());
    } else {
        platform::Preferences::SetInt(C::PlayerPrefKeys::EarnCoinPrevGame, _earnGold);
        SceneManager::Scene(C::Scenes::LoadingContent, true);
    }
    // Comes last because countDown and settleVideo call this method from within _offer.
    _offer.Cancel();
}

} // namespace classic
