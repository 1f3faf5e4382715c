/*
 * Presents one quest as a card that folds and unfolds. UpdateData reads the quest's state and
 * chooses the buttons, Show unfolds the card and then opens either the quest or the countdown
 * panel, and Hide folds it, refills it and shows it again. Taps are passed on as events, and the
 * listener changes the quest and calls Hide. _isStale blocks the buttons from Hide until the next
 * UpdateData, and _isStartCountdown tells Show which panel to open.
 */
#include "hub/legacy/quests/QuestItem.h"

#include "classic/run/QuestTime.h"
#include "data/profile/ProfileService.h"
#include "data/quests/QuestService.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/events/EventObsever.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/widgets/Widgets.h"
#include "hub/legacy/quests/FirstClaim.h"
#include "platform/Preferences.h"

namespace hub::legacy {

namespace Keys = C::PlayerPrefKeys;
namespace tween = engine::tween;
using foundation::EventObsever;
using foundation::GameEvent;
namespace StringHelper = foundation::StringHelper;
using platform::Preferences;

namespace {

constexpr float AnimationTime = 0.287f;
constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

int showReward(const std::vector<int>& byLevel, int level, engine::Object& group, foundation::XText& text)
{
    group.SetActive(!byLevel.empty());
    if (byLevel.empty()) {
        return QuestItem::NoReward;
    }
    // The list is indexed by quest level: with 50, 100 and level 1 the card shows and returns 100.
    // A level beyond a non-empty list throws.
    text.SetValue(std::to_string(byLevel.at(level)));
    return byLevel.at(level);
}

} // namespace

QuestItem::QuestItem(const Layout& layout) : _layout(layout), _size(layout.Background.SizeDelta())
{
    // The card starts folded to no width and transparent; _size has already kept the full size for
    // Show.
    _layout.Background.SetSizeDelta({0.0f, _size.y});
    _layout.Group.SetAlpha(0.0f);
    _layout.QuestInforPanel.SetActive(false);
    _layout.CountdownPanel.SetActive(false);
    _layout.SkeletonAnimation.GetObject().SetActive(false);
    _layout.ClaimSkeleton.GetObject().SetActive(false);
}

void QuestItem::SetQuestID(std::string id)
{
    _questID = std::move(id);
    UpdateData();
}

void QuestItem::Init()
{
    EventObsever::RegisterEvent<GameEvent::GE_UPDATE_NEW_QUEST>(this, &QuestItem::fillData);
    _layout.BtnClaim.OnClicked.Subscribe(this, &QuestItem::ClaimQuest);
    _layout.BtnSkipQuest.OnClicked.Subscribe(this, &QuestItem::CloseQuest);
}

void QuestItem::OnRemoveItem()
{
    EventObsever::UnregisterEvent<GameEvent::GE_UPDATE_NEW_QUEST>(this);
    _layout.BtnClaim.RemoveAllListeners();
    _layout.BtnSkipQuest.RemoveAllListeners();
    // A fold left running would refill and reopen the card when it ended, and the new-mark loop
    // never ends by itself.
    _folding.Kill();
    _newMark.Cancel();
}

void QuestItem::UpdateData()
{
    // Both panels stay closed until Show has finished unfolding.
    _layout.QuestInforPanel.SetActive(false);
    _layout.CountdownPanel.SetActive(false);
    _isStale = false;
    _isStartCountdown = false;
    // The id must be one the service knows, as the result is dereferenced at once.
    const data::QuestData& quest = *G::QuestService().GetQuestDataByID(_questID);
    const data::ProfileService& profile = G::ProfileService();
    const int progress = profile.GetProgressScoreByID(_questID);
    const int level = profile.GetLevelQuestByID(_questID);
    const int target = quest.TargetScore.at(level);

    _prize = showReward(quest.Prize, level, _layout.CoinPanel, _layout.TxtCoin);
    _stamina = showReward(quest.Stamina, level, _layout.StaminaPanel, _layout.TxtStamia);
    const std::string text = StringHelper::ReplaceAll(quest.Description, "{0}", std::to_string(progress));
    _layout.TxtDescription.SetValue(StringHelper::ReplaceAll(text, "{1}", std::to_string(target)));
    // Cast to float, as integer division would leave the bar at 0 until the target is reached: 3
    // of 10 gives 0.3.
    _layout.ProgessBar.SetValue(static_cast<float>(progress) / static_cast<float>(target));
    // Progress can pass the target; only this text caps it, so 12 of 10 reads 10/10.
    _layout.TxtProgress.SetText(fmt::format("{}/{}", std::min(progress, target), target));

    const bool claimed = profile.IsClaimedQuestByID(_questID);
    const bool reached = progress >= target;
    _layout.BtnClaim.GetObject().SetActive(!claimed && reached);
    ShowButtonClose(!claimed && !reached);
    if (claimed) {
        StartCountdown();
    } else if (reached) {
        showClaimHandOnce();
    }
    showNewMark();
}

void QuestItem::Show(float delay)
{
    _folding.Kill();
    _folding = tween::Resize(_layout.Background, _size, AnimationTime).SetDelay(delay).OnRealTime();
    // The panel is chosen when the unfolding ends, so a countdown that ran out meanwhile opens the
    // quest panel.
    _folding.OnComplete(
        this, [this] { (_isStartCountdown ? _layout.CountdownPanel : _layout.QuestInforPanel).SetActive(true); });
    tween::Kill(_layout.Group);
    tween::Fade(_layout.Group, 1.0f, AnimationTime).OnRealTime();
}

void QuestItem::Hide()
{
    _isStale = true;
    // Killing the earlier fold lets a second Hide during the first start over, with one refill at
    // the end.
    _folding.Kill();
    _folding = tween::Resize(_layout.Background, {0.0f, _size.y}, AnimationTime).OnRealTime();
    _folding.OnComplete(this, [this] {
        UpdateData();
        Show(0.0f);
    });
    tween::Kill(_layout.Group);
    tween::Fade(_layout.Group, 0.0f, AnimationTime).OnRealTime();
}

void QuestItem::ShowButtonClose(bool show)
{
    _layout.BtnSkipQuest.GetObject().SetActive(show);
}

void QuestItem::CloseQuest()
{
    if (!_isStale) {
        OnCloseQuest.Raise(*this);
    }
}

void QuestItem::ClaimQuest()
{
    if (!_isStale) {
        _layout.ClaimSkeleton.GetObject().SetActive(false);
        OnClaimQuest.Raise(*this);
    }
}

void QuestItem::StartCountdown()
{
    _currentCountDownValueInSeconds = G::QuestService().GetCurrentCountDownValueByID(_questID);
    _isStartCountdown = _currentCountDownValueInSeconds > 0.0;
    showTime();
}

void QuestItem::Update()
{
    if (_isStartCountdown) {
        _currentCountDownValueInSeconds = std::max(0.0, _currentCountDownValueInSeconds - engine::Time::RealDelta());
        _isStartCountdown = _currentCountDownValueInSeconds > 0.0;
        showTime();
    }
}

void QuestItem::fillData(const foundation::QuestReplacement& replacement)
{
    if (replacement.OldID == _questID) {
        // Set directly rather than through SetQuestID, which would put the new quest's text on the
        // card before it has folded; Hide refills it once folded.
        _questID = replacement.NewID;
        Hide();
    }
}

void QuestItem::showClaimHandOnce()
{
    if (FirstClaim::IsPending() && Preferences::GetInt(Keys::IsShowHandClaim) == 0) {
        _layout.ClaimSkeleton.GetObject().SetActive(true);
        _layout.ClaimSkeleton.SetAnimationName("tutorial_click");
        // Keeps the hand to the first claimable card filled, until Quest::OnActive resets the
        // value.
        Preferences::SetInt(Keys::IsShowHandClaim, 1);
    }
}

void QuestItem::showNewMark()
{
    const std::string key = Keys::NewQuest + _questID;
    const bool isNew = Preferences::GetInt(key) == 1;
    _layout.SkeletonAnimation.GetObject().SetActive(isNew);
    _newMark.Cancel();
    if (isNew) {
        // The mark is spent once shown: the next UpdateData finds no key and turns it off.
        Preferences::DeleteKey(key);
        _newMark.Start(playNewMark());
    }
}

engine::Task<> QuestItem::playNewMark()
{
    // Runs until _newMark is cancelled, pausing before each play.
    while (true) {
        co_await engine::RealSeconds(C::GameConfig::DelayTimeBetweenLoops);
        co_await _layout.SkeletonAnimation.Rig().Play("questavailabe").Finished();
    }
}

void QuestItem::showTime()
{
    // Fractions are dropped: 3725.8 seconds becomes 3725, shown as 1 hour, 2 minutes and 5
    // seconds.
    const int seconds = static_cast<int>(_currentCountDownValueInSeconds);
    _layout.QuestTime.SetTime(seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute,
                              seconds % SecondsPerMinute);
}

} // namespace hub::legacy
