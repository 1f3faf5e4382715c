/*
 * Counts the score of a run from the blocks killed on the battle field and shows it beside the
 * best score. Init starts listening to the field, and Destroy or OnGameOver stops it; in between,
 * each kill goes through addScore. The sum is kept without the multiplier and the shown score is
 * worked out from it each time, so rounding does not build up. A beaten best score goes to the
 * profile at once.
 */
#include "classic/run/Score.h"

#include "battle/blocks/Block.h"
#include "battle/field/BattleField.h"
#include "battle/health/Health.h"
#include "data/profile/ProfileService.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "kit/Kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace classic {

namespace {

using C::GameConfig::MostScore;
constexpr float BannerPopSeconds = 0.25f;
constexpr float BannerSeconds = 2.0f;

/// Halves go to the even neighbour. A score stops at the highest, which no run reaches.
int rounded(float value)
{
    // 2.5 gives 2 and 3.5 gives 4. The clamp comes before the cast, because casting a value
    // outside the range of int is undefined.
    return static_cast<int>(std::clamp(std::nearbyint(static_cast<double>(value)), 0.0, double{MostScore}));
}

} // namespace

Score& Score::Build(engine::Object& parent, battle::BattleField& battleField)
{
    engine::Object& box = kit::Box(parent, {.name = "Score", .anchor = kit::Top, .size = {400, 190}});
    // A plate under the scores, so that an enemy walking in beneath them never mixes its number into them.
    kit::Capsule(box, kit::color::Backing,
                 {.name = "ScorePlate", .anchor = kit::Top, .at = {0, -22}, .size = {340, 166}});
    kit::Label(box, "BEST", kit::Accent.Sized(34), {.anchor = kit::Top, .at = {-60, -40}, .size = {110, 50}});
    auto& best = kit::Label(box, "0", kit::Accent.Sized(34),
                            {.name = "Best", .anchor = kit::Top, .at = {62, -40}, .size = {124, 50}});
    auto& score = kit::Label(box, "0", kit::Heading.Sized(76),
                             {.name = "Current", .anchor = kit::Top, .at = {0, -80}, .size = {380, 104}});
    auto& banner = kit::Label(box, "NEW BEST!", kit::Accent.Sized(72),
                              {.name = "NewBest", .anchor = kit::Top, .at = {0, -400}, .size = {600, 110}});
    banner.GetObject().SetActive(false);
    return box.Add<Score>(battleField, Layout{score, best, banner.GetObject()});
}

void Score::Init(int current, bool isBreakBestScore)
{
    // Drops an earlier subscription, so a second Init does not count each block twice.
    Destroy();
    _battleField.OnRemoved.Subscribe(this, &Score::onRemoveBattleObj);

    const float multiplier = G::ProfileService().GetCurrentMultiplier();
    engine::Log::Info("current multiplier: {}", multiplier);
    _currentScore = current;
    // Takes the multiplier out again: 150 at 1.5 gives 100, and a block worth 10 then makes 110,
    // shown as 165. A multiplier of 0 cannot be divided by, so the score is taken as it is.
    _originScore = multiplier > 0.0f ? rounded(static_cast<float>(current) / multiplier) : current;
    // A best score of 0 counts as beaten already, which keeps event and banner away.
    _isBreakBestScore = isBreakBestScore || G::ProfileService().BestScore() == 0;
    // A cancelled celebration never reaches its last line, so the banner is hidden by hand.
    _celebration.Cancel();
    _layout.bestScoreBanner.SetActive(false);
    updatePresenters();
}

void Score::Destroy()
{
    _battleField.OnRemoved.Unsubscribe(this);
}

void Score::OnGameOver()
{
    Destroy();
    // addScore keeps the best score up to date; this covers a restored score that never grew.
    if (G::ProfileService().BestScore() < _currentScore) {
        G::ProfileService().SetBestScore(_currentScore);
    }
}

void Score::onRemoveBattleObj(battle::IBattleObject& obj)
{
    const battle::Block* block = obj.AsBlock();
    if (block && !_battleField.IsOneMoreChance() && block->Health().Current() <= 0) {
        addScore(block->Score());
    }
}

void Score::addScore(int amount)
{
    data::ProfileService& profile = G::ProfileService();
    // Added in 64 bits, so the sum cannot overflow before it is cut to the highest score.
    _originScore = static_cast<int>(std::min<std::int64_t>(std::int64_t{_originScore} + amount, MostScore));
    _currentScore = rounded(profile.GetCurrentMultiplier() * static_cast<float>(_originScore));
    // Raised before the best score is saved, so a listener that asks the profile still gets the
    // old one.
    OnScoreChange.Raise();

    if (profile.BestScore() < _currentScore) {
        // True just the first time: with a best of 100, a score of 110 raises the event, while 130
        // is merely saved.
        if (!std::exchange(_isBreakBestScore, true)) {
            OnBreakBestScore.Raise();
            _celebration.Restart(celebrate());
        }
        profile.SetBestScore(_currentScore);
    }
    updatePresenters();
}

void Score::updatePresenters() const
{
    _layout.score.SetText(std::to_string(_currentScore));
    _layout.bestScore.SetText(std::to_string(G::ProfileService().BestScore()));
}

engine::Task<> Score::celebrate()
{
    engine::Object& banner = _layout.bestScoreBanner;
    banner.SetActive(true);
    banner.SetLocalScale({0.0f, 0.0f});
    engine::tween::Scale(banner, {1.0f, 1.0f}, BannerPopSeconds).SetEase(engine::Ease::OutBack);
    // The tween is not awaited, so these 2 seconds include the 0.25 of popping up. The wait below
    // lets the shrinking finish before the banner is hidden.
    co_await engine::Seconds(BannerSeconds);
    engine::tween::Scale(banner, {0.0f, 0.0f}, BannerPopSeconds).SetEase(engine::Ease::InBack);
    co_await engine::Seconds(BannerPopSeconds);
    banner.SetActive(false);
}

} // namespace classic
