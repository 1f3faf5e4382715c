/*
 * Plays the end of a run as a chain of timed tasks, then decides where the player goes next.
 * OnActive fills the view and starts either the reward boxes, whose hiding starts the score
 * effect, or the score effect at once; that effect ends by enabling the home button. The button
 * leads to leave(), directly or by way of the rating prompt, and leave() opens either the
 * end-of-game offer or the loading screen. The steps share _data, which holds the result of the
 * run.
 */
#include "classic/dialogs/GameOver.h"

#include "classic/dialogs/Rating.h"
#include "classic/dialogs/RewardRow.h"
#include "classic/dialogs/RunStanding.h"
#include "classic/progress/EndGameReward.h"
#include "classic/tutorial/RewardMilestone.h"
#include "data/profile/ProfileService.h"
#include "engine/animation/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/utils/StoredTime.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Widgets.h"
#include "platform/Preferences.h"
#include "platform/analytics/ICrashReporter.h"
#include "services/ads/IAdsService.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

using engine::DateTime;
using engine::RealSeconds;
using foundation::SceneManager;
namespace tween = engine::tween;

namespace {

constexpr float BeatSeconds = 0.5f;
constexpr float FadeSeconds = 0.25f;
constexpr float CountStepSeconds = 0.05f;
constexpr int CountSteps = 10;
constexpr double OfferKeptSeconds = 15.0;

/// Uses up an entry of the profile's pool.
bool isShowEndGameReward()
{
    data::ProfileService& profile = G::ProfileService();
    const std::string chosen = profile.GetChosenEndGameReward();
    const DateTime now = DateTime::Now();
    DateTime offered = profile.StartTimeEndGameReward();
    // A start time that had to be mended is stored before its age is taken below.
    if (foundation::StoredTime::Mend(offered, now)) {
        profile.SetStartTimeEndGameReward(offered);
    }
    // A chosen reward is still kept at exactly 15 seconds and is dropped at 16. An empty name
    // means that there is none to drop.
    if ((now - offered).TotalSeconds() > OfferKeptSeconds && !chosen.empty()) {
        profile.RemoveFromEndGameRewardPool(chosen);
    }
    // An empty pool is made anew first, so that the question below has one to draw on.
    if (profile.GetGameOverPool().empty()) {
        profile.CreateGameOverPool();
    }
    return profile.IsShowEndGameReward();
}

} // namespace

GameOver::GameOver(const Layout& layout) : _view(layout)
{
    _view.home.OnClicked.Subscribe(this, &GameOver::returnHomeBtn);
}

void GameOver::OnActive(const foundation::DataPtr&)
{
    _view.fog.SetActive(false);
    // The button is both disabled and invisible; playScoreEffect fades it in and only then enables
    // it.
    _view.home.SetEnable(false);
    _view.homeGroup.SetAlpha(0.0f);
    _view.scoreGroup.SetAlpha(0.0f);
    // Without data, the result of an earlier opening or the default one stays in use, so _data can
    // be read below without a check.
    if (const auto data = Argument<Data>()) {
        _data = data;
        platform::Preferences::SetInt(C::PlayerPrefKeys::IsBreakHighscore, data->IsBreakBestScore ? 1 : 0);
    }
    _view.title.SetText(
        foundation::TextHelper::GetTextByKey(_data->IsBreakBestScore ? "gameover_title_highscore" : "gameover_title"));
    _view.coins.SetText(fmt::format("+{}", _data->Gold));
    _view.standing.Show(_data->Score, _data->IndexCurrentRewardMilestone);
    // Comes after Show, so that the score starts from 0 whatever Show has put there; countUp
    // raises it.
    _view.standing.ShowScore(0);
    _view.standing.View().best.SetText(std::to_string(G::ProfileService().BestScore()));
    platform::ICrashReporter::Instance().Log("GameOver onActive");
    // Both ways lead to playScoreEffect, the one place that enables the home button.
    StartTask(_view.rewards.Fill() ? showRewardBoxes() : playScoreEffect());
}

void GameOver::OnShown()
{
    G::AdsService().ShowBanner();
}

// Hides the whole dialog while the boxes are on show. It is playScoreEffect that makes it visible
// again, so the boxes' OnHidden has to start it.
engine::Task<> GameOver::showRewardBoxes()
{
    _view.all.SetAlpha(0.0f);
    co_await RealSeconds(BeatSeconds);
    const auto boxes = std::make_shared<RewardMilestone::Data>();
    boxes->MaxScoreCount = _data->Score;
    // The boxes can outlast this screen, so the callback holds a reference that it can test, not a
    // bare pointer.
    boxes->OnHidden = [self = engine::Ref<GameOver>(this)](foundation::Controller&) {
        if (self) {
            self->StartTask(self->playScoreEffect());
        }
    };
    SceneManager::View(C::Scenes::RewardMilestone, false, false, boxes);
}

// The home button works 1.25 seconds after the start: a beat of 0.5, another 0.5 while the score
// appears, and 0.25 for the button's own fade.
engine::Task<> GameOver::playScoreEffect()
{
    _view.all.SetAlpha(1.0f);
    _view.fog.SetActive(true);
    co_await RealSeconds(BeatSeconds);
    tween::Sequence(*this)
        .Append(tween::Fade(_view.scoreGroup, 1.0f, FadeSeconds))
        .Append(tween::PunchScale(_view.scoreGroup.GetObject(), {0.2f, 0.2f}, FadeSeconds))
        .OnRealTime();
    // Started without being awaited, so the count runs beside the fades. A long count can still be
    // running when the home button is enabled.
    StartTask(countUp());
    co_await RealSeconds(BeatSeconds);
    tween::Fade(_view.homeGroup, 1.0f, FadeSeconds).OnRealTime();
    co_await RealSeconds(FadeSeconds);
    _view.home.SetEnable(true);
}

engine::Task<> GameOver::countUp()
{
    const int score = _data->Score;
    // A tenth of the score, but at least 1, or a score below 10 would never move and the loop
    // would not end. 1005 rises ten times by 100 and then by the remaining 5; 19 rises by 1 in 19
    // steps, which takes nearly a second. A score of 0 skips the loop.
    const int step = std::max(score / CountSteps, 1);
    for (int shown = 0; shown < score;) {
        shown += std::min(step, score - shown);
        _view.standing.ShowScore(shown);
        co_await RealSeconds(CountStepSeconds);
    }
}

void GameOver::returnHomeBtn()
{
    services::TrackingManager::TrackTapButton("btn_gameover_home");
    // A second tap would leave twice.
    _view.home.SetEnable(false);
    // Before the rating prompt this dialog closes, and leave(false) follows from the prompt's
    // callback. Otherwise the dialog is still open when leave(true) runs.
    if (isCanShowRating()) {
        SceneManager::Close(true, SceneName());
        showRating();
    } else {
        leave(true);
    }
}

bool GameOver::isCanShowRating() const
{
    data::ProfileService& profile = G::ProfileService();
    const DateTime now = DateTime::Now();
    DateTime asked = profile.LastTimeShowRating();
    // The method is const for the screen only: a mended time is written to the profile even when
    // the answer is no.
    if (foundation::StoredTime::Mend(asked, now)) {
        profile.SetLastTimeShowRating(asked);
    }
    // A run with neither a new best score nor a new enemy never asks. The wait in days counts only
    // for a player who has been asked before.
    return profile.NeedShowRating() && profile.PlayTimes() >= C::GameConfig::GamesCompletedShowRating &&
           (_data->IsBreakBestScore || _data->HasUnlockedNewEnemy) &&
           (profile.IsFirstTimeShowRating() || (now - asked).Days() >= C::GameConfig::DaysShowRating);
}

void GameOver::showRating()
{
    const auto rating = std::make_shared<Rating::Data>();
    // This dialog has been closed by the time the rating ends, so the reference is tested before
    // it is used.
    rating->OnRatingFinished = [self = engine::Ref<GameOver>(this)] {
        if (self) {
            self->leave(false);
        }
    };
    SceneManager::View(C::Scenes::Rating, false, true, rating);
}

void GameOver::leave(bool offerFullScreen)
{
    OnReturnHome();
    // The order matters: isShowEndGameReward changes the profile, so it is asked last, and only
    // when there is gold to offer and a video is loaded.
    if (_data->Gold > 0 && G::AdsService().IsRewardedAdLoaded() && isShowEndGameReward()) {
        const auto offer = std::make_shared<EndGameReward::Data>();
        offer->Gold = _data->Gold;
        SceneManager::View(C::Scenes::EndGameReward, offerFullScreen, false, offer);
    } else {
        SceneManager::Scene(C::Scenes::LoadingContent, false);
    }
}

void BuildGameOver(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    // Holds everything but the shade, so the screen behind stays dimmed while showRewardBoxes sets
    // this box's alpha to 0.
    auto& all = kit::Box(canvas);
    auto& fog = kit::Rays(all, kit::color::Gold.WithAlpha(0.5f), 1500, {.at = {0, 120}});
    // The home button keeps to the dialog's foot, whether or not the run earned a row of rewards.
    auto& stack = kit::Column(all, {.gap = 90}, {.at = {0, 0}});
    auto& dialog = kit::Dialog(stack, "Game over");
    auto& standing = RunStanding::Build(dialog);
    auto& coins = kit::Pill(dialog, "ui/coin", "+0");
    auto& rewards = RewardRow::Build(dialog);
    auto& home = widgets::Button(stack, "Home", {kit::Primary, "ui/home"}, {.size = {460, 150}});
    // The home button may have a canvas group already, in which case that one is used; the other
    // two groups are added here.
    auto& screen = root.Add<GameOver>(GameOver::Layout{.all = all.Add<engine::CanvasGroup>(),
                                                       .title = dialog.Text,
                                                       .fog = fog.GetObject(),
                                                       .scoreGroup = standing.View().scores.Add<engine::CanvasGroup>(),
                                                       .coins = coins.Text,
                                                       .standing = standing,
                                                       .rewards = rewards,
                                                       .home = home,
                                                       .homeGroup = home.GetObject().GetOrAdd<engine::CanvasGroup>()});
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, dialog.GetObject());
}

} // namespace classic
