/*
 * Keeps the refill in two forms: a time stamp in the profile, from which Init works out the points
 * earned while away, and a countdown in seconds that Update runs while the component is active.
 * Whatever adds a point by waiting also moves the stamp, so that no period is paid twice. After a
 * pause in which the calendar was changed, the measured length of the pause replaces the stamp
 * before Init runs.
 */
#include "classic/progress/StaminaManager.h"

#include "classic/progress/PreventCheatTime.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/core/Time.h"
#include "foundation/G.h"
#include "foundation/widgets/UIStamina.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

using engine::DateTime;

namespace {

constexpr const char* FullText = "max";

const data::StaminaConfig& config()
{
    return G::DataService().StaminaConfig();
}

bool isFull()
{
    return G::ProfileService().IsMaxCapacityStamina();
}

} // namespace

StaminaManager& StaminaManager::Build(kit::Parent parent, const kit::Place& place)
{
    auto& pill = kit::Pill(parent, "ui/bolt", "0/0", place);
    auto& timer = widgets::Text(pill, FullText, kit::Caption.Sized(36),
                                {.name = "Timer", .anchor = kit::Bottom, .at = {16, -52}});
    auto& view = pill.GetObject().Add<foundation::UIStamina>(widgets::AsText(pill.Text), timer);
    return pill.GetObject().Add<StaminaManager>(view);
}

std::string StaminaManager::FormatTime(int time)
{
    return fmt::format("{:02}", time);
}

void StaminaManager::Init(bool isChangeCurrentTime)
{
    if (!isChangeCurrentTime) {
        _currentTimeCheck = DateTime::Now();
    }
    // With full stamina Update stays idle, and only another Init after some has been spent starts
    // the countdown.
    _isInitDone = !isFull();
    if (_isInitDone) {
        // A clock that went back earns nothing, and the wait starts again.
        const double elapsed = (_currentTimeCheck - G::ProfileService().TimePreviousCountStamina()).TotalSeconds();
        refill(static_cast<std::int64_t>(std::max(elapsed, 0.0)), _currentTimeCheck);
        CountDownTime();
    }
    UpdateStamia();
}

void StaminaManager::refill(std::int64_t seconds, DateTime now)
{
    const std::int64_t period = config().TimeGenerate;
    const std::int64_t points = period == 0 ? 0 : seconds / period;
    // With a TimeGenerate of 300, 750 seconds give 2 points and a rest of 150. The stamp is then
    // set 150 s before now and 150 s remain, so the part already waited is not lost.
    const std::int64_t rest = seconds - points * period;
    if (points > 0) {
        // Capped before the cast, so that a very long absence cannot overflow the int.
        G::ProfileService().AddStaminaFree(static_cast<int>(std::min<std::int64_t>(points, config().MaxCapacity)));
    }
    G::ProfileService().SetTimePreviousCountStamina(now.AddSeconds(-static_cast<double>(rest)));
    _totalTimeLeftInSecond = static_cast<int>(std::max<std::int64_t>(period - rest, 0));
}

void StaminaManager::Update()
{
    if (!_isInitDone || isFull()) {
        return;
    }
    _countTime += engine::Time::Delta();
    if (_countTime > 1.0f) {
        _countTime = 0.0f;
        if (--_totalTimeLeftInSecond <= 0) {
            AddStamina();
        }
        // Comes after AddStamina, which restarts the count, so the label shows the new period
        // instead of zero.
        CountDownTime();
    }
}

void StaminaManager::AddStamina()
{
    _totalTimeLeftInSecond = config().TimeGenerate;
    G::ProfileService().AddStaminaFree(1);
    // Moves the stamp along with the point. Otherwise the next Init would pay for the same period
    // again.
    G::ProfileService().SetTimePreviousCountStamina(DateTime::Now());
    UpdateStamia();
}

void StaminaManager::AddStaminaReward(int numberStamina)
{
    G::ProfileService().AddStaminaReward(numberStamina);
    UpdateStamia();
}

void StaminaManager::UpdateStamia()
{
    _uiStamina.SetValueStamina(G::ProfileService().CurrentStamina(), config().MaxCapacity);
    // Update returns early once the stamina is full and no longer writes the timer, so the text is
    // set here.
    if (isFull()) {
        _uiStamina.SetValueTimer(FullText);
    }
}

void StaminaManager::CountDownTime()
{
    const auto left = engine::TimeSpan::FromSeconds(_totalTimeLeftInSecond);
    _uiStamina.SetValueTimer(isFull() ? FullText : FormatTime(left.Minutes()) + ":" + FormatTime(left.Seconds()));
}

void StaminaManager::OnAppPause(bool paused)
{
    if (paused) {
        _totalSecondLeftPause = _totalTimeLeftInSecond;
        return;
    }
    if (!_isInitDone) {
        return;
    }
    if (PreventCheatTime* guard = PreventCheatTime::Instance()) {
        // Asked for here because this component may hear of the resume before the guard does.
        guard->CheckTimeCheatAfterPause();
        if (guard->IsUserCheatTime()) {
            // With a period of 300, 200 s left at the pause and a pause of 60 s, the wait so far
            // is 160 s. refill rewrites the stamp in terms of the changed calendar, so the Init
            // below counts on from there.
            const double waited = config().TimeGenerate - _totalSecondLeftPause + guard->TotalTimePause();
            refill(static_cast<std::int64_t>(waited), DateTime::Now());
        }
    }
    Init(false);
}

} // namespace classic
