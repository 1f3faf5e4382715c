/*
 * Builds and runs one quest row of a dialog. UpdateData reads the quest, the player's tier and
 * progress into the widgets, but leaves all faces hidden. Show then grows the background, and
 * onOpened picks the face once there is room for it. When a quest is replaced, the row takes the
 * new id, shrinks, reads the new data and grows again. Update runs the countdown to the next
 * quest.
 */
#include "classic/dialogs/QuestItemInPause.h"

#include "classic/dialogs/PassionTutIcon.h"
#include "data/profile/ProfileService.h"
#include "data/quests/QuestService.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/render/CanvasGroup.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/events/EventObsever.h"
#include "foundation/utils/StoredTime.h"
#include "kit/Kit.h"
#include "platform/Preferences.h"

namespace classic {

using foundation::EventObsever;
using foundation::GameEvent;
using platform::Preferences;
namespace tween = engine::tween;

namespace {

constexpr float AnimationSeconds = 0.287f;
constexpr int QuestTutorialDone = 2;

// With 3 values, tiers 0 to 2 pass, while 3 and any negative tier fail. The signed size keeps the
// comparison free of sign conversion.
bool hasTier(const std::vector<int>& values, int tier)
{
    return tier >= 0 && tier < std::ssize(values);
}

// An empty list means that the quest gives no such prize, and hides the panel. Otherwise the tier
// is used unchecked, so the caller must have tested it, as UpdateData does.
void showPrize(const QuestItemInPause::Prize& view, const std::vector<int>& amounts, int tier)
{
    view.panel.SetActive(!amounts.empty());
    if (!amounts.empty()) {
        view.amount.SetText(std::to_string(amounts[static_cast<std::size_t>(tier)]));
    }
}

QuestItemInPause::Prize buildPrize(kit::Parent parent, std::string_view icon)
{
    auto& panel = kit::Column(parent, {.gap = 0});
    kit::Icon(panel, icon, 50);
    return {panel, kit::Label(panel, "", kit::Strong.Sized(30))};
}

} // namespace

void QuestItemInPause::Build(engine::Object& row)
{
    constexpr engine::Vec2 Size{780, 116};
    const kit::Flow line{.gap = 16, .padding = {24, 0, 24, 0}};
    kit::Put(row, {.size = Size});
    auto& background = kit::Well(row, {.size = Size});
    // The prizes keep clear of the mark of a new quest on the corner.
    auto& information = kit::Row(row, {.gap = 16, .padding = {24, 0, 56, 0}}, kit::Cover);
    auto& texts = kit::Column(information, {.gap = 4, .align = kit::Left}, {.size = {kit::Full, kit::Hug}});
    auto& description = kit::Label(texts, "", kit::Strong.Sized(34).Left(), {.size = {kit::Full, 46}});
    auto& bar = kit::Bar(texts, kit::Jade, {.size = {kit::Full, 38}});
    auto& countdown = kit::Row(row, line, kit::Cover);
    kit::Icon(countdown, "ui/clock", 60);
    kit::Label(countdown, "Next quest in", kit::Strong.Sized(36));
    auto& locked = kit::Row(row, line, kit::Cover);
    kit::Icon(locked, "ui/lock", 60);
    kit::Label(locked, "Keep playing to unlock quests", kit::Strong.Sized(36).In(kit::color::SoftPlum));
    // The group starts fully transparent, and Show fades it in.
    row.Add<QuestItemInPause>(Layout{.group = row.Add<engine::CanvasGroup>(0.0f),
                                     .background = background.GetRect(),
                                     .information = information,
                                     .countdown = countdown,
                                     .locked = locked,
                                     .description = description,
                                     .bar = bar,
                                     .progress = kit::Label(bar, "", kit::Caption.Sized(28)),
                                     .coins = buildPrize(information, "ui/coin"),
                                     .stamina = buildPrize(information, "ui/bolt"),
                                     .tick = kit::Icon(information, "ui/check", 70).GetObject(),
                                     .newMark = AttentionMark(row),
                                     .time = kit::Label(countdown, "", kit::Strong.Sized(40))});
}

// The full size is kept before the background is narrowed to nothing, as Show needs it as the
// target to grow to.
QuestItemInPause::QuestItemInPause(const Layout& layout) : _view(layout), _size(layout.background.SizeDelta())
{
    _view.background.SetSizeDelta({0.0f, _size.y});
    showFace(nullptr);
}

void QuestItemInPause::UpdateData()
{
    const data::ProfileService& profile = G::ProfileService();
    const data::QuestData* quest = G::QuestService().GetQuestDataByID(_questID);
    const int tier = quest ? profile.GetLevelQuestByID(_questID) : 0;
    // A prize list may be empty, but one with entries must reach the tier. The target scores have
    // no such exception: without one for this tier there is nothing to measure progress against.
    const auto fits = [tier](const std::vector<int>& prizes) { return prizes.empty() || hasTier(prizes, tier); };
    if (!quest || !hasTier(quest->TargetScore, tier) || !fits(quest->Prize) || !fits(quest->Stamina)) {
        GetObject().SetActive(false);
        return;
    }
    const int target = quest->TargetScore[static_cast<std::size_t>(tier)];
    int progress = profile.GetProgressScoreByID(_questID);
    // While the saved progress is short of the target, the current run's value replaces it and is
    // not added to it; -1 means that the run has none. With a target of 50, 20 saved and 35 in the
    // run, the row shows 35/50.
    if (const int inRun = G::QuestService().GetProgressQuestOneGameByID(_questID); progress < target && inRun != -1) {
        progress = inRun;
    }

    showFace(nullptr);
    _view.newMark.SetActive(false);
    showPrize(_view.coins, quest->Prize, tier);
    showPrize(_view.stamina, quest->Stamina, tier);
    _view.description.SetText(quest->Describe(progress, target));
    _view.progress.SetText(fmt::format("{}/{}", progress, target));
    // The lower bound of 1 avoids dividing by zero for a target of 0. In the example of 35/50 the
    // bar stands at 0.7.
    _view.bar.SetValue(static_cast<float>(progress) / static_cast<float>(std::max(target, 1)));

    const bool claimed = profile.IsClaimedQuestByID(_questID);
    // The tick marks a quest that is complete but not yet claimed; a claimed one can show its
    // countdown instead.
    _view.tick.SetActive(!claimed && progress >= target);
    _secondsLeft = claimed ? G::QuestService().GetCurrentCountDownValueByID(_questID) : 0.0;
    _isStartCountdown = _secondsLeft > 0.0;
}

void QuestItemInPause::UpdateDataWhenNoHaveQuest()
{
    // Such a row has no quest id, so onOpened settles on the same face again.
    showFace(&_view.locked);
}

void QuestItemInPause::Show(float delay)
{
    // The delay holds back only the growth. The fade starts at once, while the background still
    // has no width.
    tween::Resize(_view.background, _size, AnimationSeconds)
        .SetDelay(delay)
        .OnRealTime()
        .OnComplete(this, &QuestItemInPause::onOpened);
    tween::Fade(_view.group, 1.0f, AnimationSeconds).OnRealTime();
}

void QuestItemInPause::Hide()
{
    // Stops a growth still under way, which would otherwise pull against the shrinking.
    tween::Kill(_view.background);
    tween::Fade(_view.group, 0.0f, AnimationSeconds).OnRealTime();
    tween::Resize(_view.background, {0.0f, _size.y}, AnimationSeconds).OnRealTime().OnComplete(this, [this] {
        // Done only when the row is shut, so the player does not see the texts change from one
        // quest to the next.
        UpdateData();
        Show(0.0f);
    });
}

void QuestItemInPause::RegisterEvent()
{
    EventObsever::RegisterEvent<GameEvent::GE_UPDATE_NEW_QUEST>(this,
                                                                [this](const foundation::QuestReplacement& change) {
                                                                    // Rows that register all hear of each replacement,
                                                                    // and only the one holding the old quest reacts. The
                                                                    // id changes first, because the refresh at the end
                                                                    // of Hide looks the quest up by it.
                                                                    if (change.OldID == _questID) {
                                                                        _questID = change.NewID;
                                                                        Hide();
                                                                    }
                                                                });
}

void QuestItemInPause::UnRegisterEvent()
{
    EventObsever::UnregisterEvent<GameEvent::GE_UPDATE_NEW_QUEST>(this);
}

void QuestItemInPause::Update()
{
    if (!_isStartCountdown) {
        return;
    }
    _secondsLeft -= engine::Time::RealDelta();
    // Cleared in the frame that reaches zero, so that frame sets the text for the last time.
    _isStartCountdown = _secondsLeft > 0.0;
    _view.time.SetText(foundation::StoredTime::Countdown(engine::TimeSpan::FromSeconds(_secondsLeft)));
}

// Null matches none of the three and hides them all, which is how a row looks until it has opened.
void QuestItemInPause::showFace(const engine::Object* face) const
{
    for (engine::Object* each : {&_view.information, &_view.countdown, &_view.locked}) {
        each->SetActive(each == face);
    }
}

void QuestItemInPause::onOpened()
{
    // The order matters: a missing id or an unfinished tutorial outranks a countdown, and the
    // information face is what remains.
    if (_questID.empty() || Preferences::GetInt(C::PlayerPrefKeys::QuestTutorial) != QuestTutorialDone) {
        showFace(&_view.locked);
    } else if (_isStartCountdown) {
        showFace(&_view.countdown);
    } else {
        showFace(&_view.information);
        const std::string newKey = C::PlayerPrefKeys::NewQuest + _questID;
        if (Preferences::GetInt(newKey) == 1) {
            _view.newMark.SetActive(true);
            // Deleting the key makes the mark appear for one opening only; the next UpdateData
            // hides it.
            Preferences::DeleteKey(newKey);
        }
    }
}

} // namespace classic
