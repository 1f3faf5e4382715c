/*
 * Runs the offer from opening to a single outcome. OnActive fills the view from the opener's data
 * and starts a wait during which paying and closing are hidden, and Update counts that wait down
 * on real time. Paying, closing and the video all end in finish, which runs one callback and
 * closes the scene. The ad callbacks only set flags, and Update acts on them once the video has
 * closed.
 */
#include "classic/dialogs/OneMoreChance.h"

#include "classic/dialogs/QuestItemInPauseList.h"
#include "classic/dialogs/RunStanding.h"
#include "classic/dialogs/Warning.h"
#include "common/CoinPanel.h"
#include "data/profile/ProfileService.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/ArgumentOf.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/Widgets.h"
#include "platform/Preferences.h"
#include "services/ads/IAdsService.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

using foundation::SceneManager;
using foundation::TextHelper;
using services::TrackingManager;

namespace {

constexpr int QuestTutorialDone = 2;

// Grows with the player's unlocked block types: with 3 of them it is 180 + 20 * 3 = 240 coins.
int price()
{
    constexpr int Base = 180;
    constexpr int PerEnemyUnlocked = 20;
    return Base + PerEnemyUnlocked * G::ProfileService().GetCurrentBlockTypeUnlocked();
}

} // namespace

OneMoreChance::OneMoreChance(const Layout& layout) : _view(layout)
{
    _view.payCoin.OnClicked.Subscribe(this, &OneMoreChance::playCoinClick);
    _view.watchAd.OnClicked.Subscribe(this, &OneMoreChance::watchAd);
    _view.close.OnClicked.Subscribe(this, &OneMoreChance::close);
    _view.touchedOutside.Subscribe(this, &OneMoreChance::onTouchOutside);
}

void OneMoreChance::OnActive(const foundation::DataPtr& argument)
{
    const auto data = foundation::ArgumentOf<Data>(*this);
    // A decision left from an earlier showing would make finish ignore each choice in this one.
    _isDecided = false;
    _isRewardAdClose = false;
    widgets::PartsOf(_view.payCoin).price->SetText(std::to_string(price()));
    _view.coins.Init(true);
    _view.description.SetText(
        TextHelper::GetTextByKey(data->BreakBestScore ? "omc_content_new_highscore" : "omc_content_normal"));
    _view.energy.SetValue(data->EnergyValue);
    _view.character.SetSkin(_view.character.HasSkin(data->Skin) ? data->Skin : "");
    // Without an argument the standing gets no score here, rather than a misleading 0.
    _view.standing.Show(argument ? std::optional(data->Score) : std::nullopt, data->IndexCurrentRewardMilestone);
    _view.standing.ShowScore(data->Score);
    setLocked(true);

    const bool hasQuests = platform::Preferences::GetInt(C::PlayerPrefKeys::QuestTutorial) == QuestTutorialDone;
    _view.quests.GetObject().SetActive(hasQuests);
    if (hasQuests) {
        _view.quests.SetData(G::ProfileService().GetAllQuestID());
        _view.quests.ShowRows();
    }
}

void OneMoreChance::OnShown()
{
    _view.character.Play("over_appear", engine::Loop::No, 1);
    _view.character.Queue("over_idle", engine::Loop::Yes, 1);
    G::AdsService().HideBanner();
}

void OneMoreChance::OnHidden()
{
    // Pairs with the registration that SetData makes for each quest row.
    _view.quests.UnRegisterEvents();
    _view.coins.OnHidden();
    stopListeningToAd();
}

void OneMoreChance::Update()
{
    // The exchange clears the flag as it reads it, so one closed video is settled in one frame
    // only. A reward leads to OnWatchAd, while a video that started but gave none counts as
    // closing the offer.
    if (std::exchange(_isRewardAdClose, false)) {
        // A video that never started is not the player's fault.
        if (_isReceivedReward || !_isStartVideo) {
            finish(OnWatchAd);
        } else {
            close();
        }
    }
    if (_timer > 0.0f) {
        _timer -= engine::Time::RealDelta();
        // The cast in showTime cuts off the fraction: 2.9 seconds left reads "2s", and the last
        // second reads "0s".
        showTime();
        if (_timer <= 0.0f) {
            setLocked(false);
        }
    }
}

void OneMoreChance::showTime()
{
    _view.time.SetText(fmt::format("{}s", static_cast<int>(_timer)));
}

void OneMoreChance::setLocked(bool locked)
{
    // A timer above zero is also what marks the dialog as locked, so unlocking has to reset it, or
    // Update and onTouchOutside would go on treating the wait as running.
    _timer = locked ? C::GameConfig::OMCTimer : 0.0f;
    // Else the first frame shows the end of the last wait.
    showTime();
    _view.time.GetObject().SetActive(locked);
    _view.payCoin.GetObject().SetActive(!locked);
    _view.close.GetObject().SetActive(!locked);
}

void OneMoreChance::onTouchOutside()
{
    if (_timer > 0.0f) {
        TrackingManager::TrackTapButton("btn_omc_skip");
        setLocked(false);
    }
}

void OneMoreChance::playCoinClick()
{
    TrackingManager::TrackTapButton("btn_omc_paycoin");
    if (G::ProfileService().Coin() < price()) {
        // The offer stays open and undecided behind this scene, so the player can still choose.
        SceneManager::View(C::Scenes::TarnelNotEnoughGold, false, true);
    } else if (!_isDecided) {
        G::ProfileService().ConsumeCoin(price());
        finish(OnPayCoin);
    }
}

void OneMoreChance::watchAd()
{
    TrackingManager::TrackTapButton("btn_omc_watch_ads");
    services::IAdsService& ads = G::AdsService();
    if (!ads.IsRewardedAdLoaded()) {
        // Asks for a video for a later press; this press ends with the warning and leaves the
        // offer undecided.
        ads.LoadRewardedAd();
        const auto warning = std::make_shared<Warning::Data>();
        warning->Title = TextHelper::GetTextByKey("no_video");
        warning->Content = TextHelper::GetTextByKey("no_video_content");
        SceneManager::View(C::Scenes::Warning, false, true, warning);
        return;
    }
    // Each attempt starts from clear flags, and drops the earlier listeners so that a repeated
    // press does not leave two sets registered.
    _isReceivedReward = false;
    _isRewardAdClose = false;
    _isStartVideo = false;
    stopListeningToAd();
    ads.AddRewardedAdReceivedRewardEvent(this, [this] { _isReceivedReward = true; });
    ads.AddRewardAdStartedEvent(this, [this] {
        engine::Log::Info("=========== START VIDEO REWAWRED ADS OMC ===========");
        _isStartVideo = true;
    });
    ads.AddRewardedAdClosedEvent(this, [this] {
        G::AdsService().LoadRewardedAd();
        // Only noted here; Update picks the outcome on its next run, from the reward and start
        // flags.
        _isRewardAdClose = true;
        stopListeningToAd();
    });
    ads.ShowRewardedAd();
}

void OneMoreChance::stopListeningToAd()
{
    G::AdsService().RemoveRewardedAdReceivedRewardEvent(this);
    G::AdsService().RemoveRewardAdStartedEvent(this);
    G::AdsService().RemoveRewardedAdClosedEvent(this);
}

void OneMoreChance::close()
{
    TrackingManager::TrackTapButton("btn_omc_close");
    finish(OnClose);
}

// The first caller wins and later ones do nothing. The outcome runs before the scene is told to
// close.
void OneMoreChance::finish(const engine::Callback<>& outcome)
{
    if (!std::exchange(_isDecided, true)) {
        outcome();
        SceneManager::Close(false, SceneName());
    }
}

} // namespace classic
