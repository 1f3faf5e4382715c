/*
 * Pays out pending rewards in rounds of boxes, or all at once as compensation. OnActive clears the
 * state and OnShown starts the first round, where Update may count the score up and
 * triggerReceiveReward delivers a box at each mark. offerBoxes then unlocks the boxes, and each
 * reports back through onBoxOpened. With the whole round opened, a tap starts the next one or
 * closes the screen. The pending list shrinks as boxes open, while _totalRewardBox and
 * _numberRewardReceived keep the size and progress of the round.
 */
#include "classic/tutorial/RewardMilestone.h"

#include "classic/progress/ItemRewardMilestone.h"
#include "classic/tutorial/MilestonePrize.h"
#include "classic/tutorial/RewardBoxItem.h"
#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/ArgumentOf.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Scroll.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <fmt/ranges.h>

namespace classic {

namespace Keys = C::PlayerPrefKeys;
namespace tween = engine::tween;
using engine::Object;
using foundation::TextHelper;
using platform::Preferences;

namespace {

constexpr float BannerSeconds = 0.25f;
constexpr int MarkersPerPage = 3;
constexpr int MarkersAfterTutorial = 2;
constexpr int CoinBoxTier = 2;
constexpr int TutorialDone = 2;
constexpr float CountSecondsPerBox = 0.5f;
constexpr float MarkerBoxScale = 0.1f;
constexpr float DeliverySeconds = 0.5f;

constexpr float WobbleEverySeconds = 5.0f;
constexpr float WobbleHeadStart = 1.0f;
constexpr float WobbleGrowth = 0.05f;
constexpr float WobbleGrowSeconds = 0.5f;
constexpr float WobbleDegrees = 5.0f;
constexpr float WobbleSeconds = 1.0f;
constexpr int WobbleVibrato = 5;

const std::vector<data::ProfileData::RewardMilestone>& pending()
{
    return G::ProfileService().ListRewardMilestoneData();
}

// Gives the first pending id that is both in the tutorial's reward list and marked "srk", or an
// empty string if there is none.
std::string pendingTutorialShuriken()
{
    const auto& ids = C::GameConfig::Tutorial::RewardedId;
    for (const auto& reward : pending()) {
        if (std::ranges::find(ids, reward.Id) != ids.end() && reward.Id.find("srk") != std::string::npos) {
            return reward.Id;
        }
    }
    return {};
}

// 300 of 1200 gives 0.25. A score past the whole is capped at 1, and a whole of 0 counts as full,
// which avoids a division by zero.
float shareOf(int score, int whole)
{
    return whole > 0 ? std::min(static_cast<float>(score) / static_cast<float>(whole), 1.0f) : 1.0f;
}

} // namespace

RewardMilestone::RewardMilestone(Layout layout) : _layout(std::move(layout))
{
    _layout.scroll.Init(BannerSeconds);
    for (RewardBoxItem* box : _layout.boxes) {
        box->OnOpened.Subscribe(this, &RewardMilestone::onBoxOpened);
        box->OnCoinsCounted.Subscribe(this, &RewardMilestone::showTapToContinue);
    }
}

void RewardMilestone::OnActive(const foundation::DataPtr&)
{
    _layout.scroll.Show(foundation::Scroll::Data{"Claiming prizes...", 0.0f, {}, {}});
    const auto data = foundation::ArgumentOf<Data>(*this);
    _isCompensation = data->IsCompensateOldUser;
    _maxScoreCount = data->MaxScoreCount;
    _countScore = 0;
    // Looked up before compensate, which empties the pending list.
    _autoEquipShurikenId = pendingTutorialShuriken();
    clearRound();
    _layout.compensation.GetObject().SetActive(_isCompensation);
    if (_isCompensation) {
        compensate();
    }
}

void RewardMilestone::OnShown()
{
    if (!_isCompensation && _totalRewardBox == 0 && !pending().empty()) {
        initProcessRun();
    }
}

void RewardMilestone::OnPointerDown()
{
    if (_isCompensation) {
        G::AudioPlayer().PlaySound(C::AudioIds::Sound::ButtonClick);
        closeScene();
    } else if (_numberRewardReceived < _totalRewardBox) {
        return;
    } else if (pending().empty()) {
        closeScene();
    } else {
        // Opening a box with rewards left stored 1 here, which would make initProcessRun skip the
        // score count.
        Preferences::SetInt(Keys::IsAvailableRewardMilestone, 0);
        clearRound();
        initProcessRun();
    }
}

void RewardMilestone::Update()
{
    if (_totalRewardBox == 0) {
        return;
    }
    if (_isCounting) {
        _countScore += _amountCount;
        showCount();
        // At most one box is delivered per frame; if a step passes two marks, the second box
        // follows on the next frame.
        if (_countScore >= _scoreMarks[_indexSlot % _numberMilestone]) {
            triggerReceiveReward();
        }
    } else if (_maxScoreCount > 0) {
        // After the last delivery the score runs on to the round's limit. Once the full score is
        // reached, -1 ends the counting for good.
        _countScore = std::min(_countScore + _amountCount, _scoreMaxInRound);
        if (_countScore >= _maxScoreCount) {
            _maxScoreCount = -1;
        }
        showCount();
    }
    wobble();
}

// _countScore is left alone, so the next round counts on from the score already reached.
void RewardMilestone::clearRound()
{
    _isCounting = false;
    _totalRewardBox = 0;
    _numberRewardReceived = 0;
    _indexSlot = 0;
    _layout.title.SetText("");
    _layout.tapToContinue.GetObject().SetActive(false);
    _layout.score.GetObject().SetActive(false);
    _layout.slider.GetObject().SetActive(false);
    for (RewardBoxItem* box : _layout.boxes) {
        box->Reset();
        box->GetObject().SetActive(false);
    }
    for (const auto& slots : _layout.slots) {
        for (Object* slot : slots) {
            slot->SetActive(false);
        }
    }
}

// Needs at least one pending reward, as it reads the first and the last of the round; both callers
// check that.
void RewardMilestone::initProcessRun()
{
    const auto& rewards = pending();
    _numberMilestone = Preferences::GetInt(Keys::IsRewardBoxFromTutorial) > 0 ? MarkersAfterTutorial : MarkersPerPage;
    _layout.markers.back()->GetObject().SetActive(_numberMilestone == MarkersPerPage);
    _totalRewardBox = static_cast<int>(std::min(rewards.size(), _layout.boxes.size()));
    const int lastScore = rewards[_totalRewardBox - 1].Score;
    _scoreMaxInRound = std::ssize(rewards) > _totalRewardBox ? lastScore : _maxScoreCount;
    const float seconds = CountSecondsPerBox * static_cast<float>(std::min(_totalRewardBox, _numberMilestone));
    // A fixed step per frame, taken from the present frame time: a last score of 3000 with three
    // boxes and three markers takes 1.5 seconds, so at 1/60 second a frame it adds 33. The minimum
    // of 1 keeps low scores moving.
    _amountCount = std::max(static_cast<int>(static_cast<float>(lastScore) * engine::Time::RealDelta() / seconds), 1);

    // Without a count the boxes lie in their slots at once and can be opened, and score and slider
    // stay hidden.
    _isCounting = Preferences::GetInt(Keys::IsAvailableRewardMilestone) <= 0 && rewards.front().Score > 0;
    _layout.score.GetObject().SetActive(_isCounting);
    _layout.slider.GetObject().SetActive(_isCounting);
    _scoreMarks.assign(_numberMilestone, 0);
    for (int k = 0; k < _numberMilestone; ++k) {
        // Marks without a reward are spaced by the first: with three markers, a single reward at
        // 500 gives 500, 1000 and 1500. They must be filled before setupSliderNumber, which reads
        // them.
        _scoreMarks[k] = k < std::ssize(rewards) ? rewards[k].Score : _scoreMarks[0] * (k + 1);
    }
    setupSliderNumber(0);
    showCount();

    for (int i = 0; i < _totalRewardBox; ++i) {
        Object& slot = *_layout.slots[_totalRewardBox - 1][i];
        Object& box = _layout.boxes[i]->GetObject();
        _layout.boxes[i]->SetIndexRewarded(i);
        slot.SetActive(_isCounting);
        box.SetActive(!_isCounting);
        // While counting, each box waits tiny on its marker; with three markers, the box at index
        // 4 waits on marker 1.
        box.SetPosition(_isCounting ? _layout.markers[i % _numberMilestone]->GetObject().Position() : slot.Position());
        box.SetLocalScale(_isCounting ? MarkerBoxScale : slot.LocalScale().x);
    }
    if (!_isCounting) {
        offerBoxes();
    }
}

// Page 1 shows the rewards after the first _numberMilestone ones. It is set up only if more boxes
// remain, so its first mark comes from a real reward and can space the ones behind it.
void RewardMilestone::setupSliderNumber(int page)
{
    const auto& rewards = pending();
    const int lastItemScore = G::DataService().RewardMilestone().MaxScoreReward;
    std::vector<bool> isCoinBox(_scoreMarks.size());
    for (int k = 0; k < _numberMilestone; ++k) {
        const int index = page * _numberMilestone + k;
        // A marker with no reward behind it is judged by where it stood on the page before.
        isCoinBox[k] =
            index < std::ssize(rewards) ? rewards[index].Tier == CoinBoxTier : lastItemScore < _scoreMarks[k];
        _scoreMarks[k] = index < std::ssize(rewards) ? rewards[index].Score : _scoreMarks[0] * (k + 1);
    }
    for (int k = 0; k < _numberMilestone; ++k) {
        const int index = page * _numberMilestone + k;
        // The last flag falls on the third reward however many markers there are: with three it is
        // marker 2 of page 0, with two it is marker 0 of page 1.
        _layout.markers[k]->SetData(shareOf(_scoreMarks[k], _scoreMarks.back()), isCoinBox[k],
                                    index == MarkersPerPage - 1);
    }
}

void RewardMilestone::showCount()
{
    _layout.score.SetText(std::to_string(_countScore));
    _layout.slider.SetValue(shareOf(_countScore, _scoreMarks.back()));
}

void RewardMilestone::triggerReceiveReward()
{
    _layout.markers[_indexSlot % _numberMilestone]->CheckReceivedRewarded();
    Object& box = _layout.boxes[_indexSlot]->GetObject();
    Object& slot = *_layout.slots[_totalRewardBox - 1][_indexSlot];
    box.SetActive(true);
    tween::Move(box, slot.Position(), DeliverySeconds).OnRealTime();
    tween::Scale(box, slot.LocalScale(), DeliverySeconds).OnRealTime().OnComplete(this, [&slot] {
        slot.SetActive(false);
    });

    ++_indexSlot;
    // Checked before the page turn, since a round that ends exactly at the last marker has no
    // second page.
    if (_indexSlot == _totalRewardBox) {
        _isCounting = false;
        offerBoxes();
    } else if (_indexSlot == _numberMilestone) {
        setupSliderNumber(1);
        _layout.title.SetText(TextHelper::GetTextByKey("tap_to_open_box"));
    }
}

void RewardMilestone::offerBoxes()
{
    _layout.title.SetText(TextHelper::GetTextByKey("tap_to_open_box"));
    for (int i = 0; i < _totalRewardBox; ++i) {
        _layout.boxes[i]->SetIsReceiveReward(false);
    }
}

void RewardMilestone::onBoxOpened(const MilestonePrize& prize)
{
    // Now rather than on leaving, so that a player who quits here has it too.
    if (prize.Id == _autoEquipShurikenId) {
        equipTutorialShuriken();
    }
    if (prize.Type != RewardMilestoneType::NONE) {
        _layout.title.SetText(
            fmt::format("{}<color=green>{}</color>", TextHelper::GetTextByKey("reward_milestone_title"), prize.Name));
    }
    // Counted even for a prize of no known kind, or the round could never be finished.
    ++_numberRewardReceived;
    showTapToContinue();
}

void RewardMilestone::showTapToContinue()
{
    // Not while the counter still reads the old balance.
    const bool counting =
        std::ranges::any_of(_layout.boxes, [](const RewardBoxItem* box) { return box->IsPayingOut(); });
    // Worked out after each opening and each finished coin count, because either can come last.
    _layout.tapToContinue.GetObject().SetActive(_numberRewardReceived == _totalRewardBox && !counting);
}

void RewardMilestone::wobble()
{
    _timeCountAnimationBox += engine::Time::RealDelta();
    if (_timeCountAnimationBox <= WobbleEverySeconds) {
        return;
    }
    const int index = engine::Random::Cosmetic().Range(0, _totalRewardBox);
    // A box that is opened or not yet offered is passed over, and the next try comes after about 4
    // seconds instead of 5.
    if (_layout.boxes[index]->IsReceiveReward()) {
        _timeCountAnimationBox = WobbleHeadStart;
        return;
    }
    _timeCountAnimationBox = 0.0f;
    Object& box = _layout.boxes[index]->GetObject();
    // Taken from the slot, because the box itself may still be growing into place.
    const float scale = _layout.slots[_totalRewardBox - 1][index]->LocalScale().x;
    tween::Sequence(box)
        .Append(tween::Scale(box, scale + WobbleGrowth, WobbleGrowSeconds))
        .Append(tween::PunchRotation(box, WobbleDegrees, WobbleSeconds, WobbleVibrato))
        .Append(tween::Scale(box, scale, WobbleGrowSeconds))
        .OnRealTime();
}

void RewardMilestone::compensate()
{
    std::vector<std::string> names;
    int gold = 0;
    for (const auto& reward : pending()) {
        const MilestonePrize prize = MilestonePrize::Of(reward);
        prize.Grant();
        if (prize.Type == RewardMilestoneType::GOLD) {
            gold += prize.Num;
        } else if (prize.Type != RewardMilestoneType::NONE) {
            names.push_back(prize.Name);
        }
    }
    // At once, or quitting on this screen would have them paid again.
    G::ProfileService().ClearRewardMilestone();
    if (gold > 0) {
        // All gold goes into one entry at the end: 100 and 250 next to a katana read as its name
        // and then Gold x 350.
        names.push_back(fmt::format(" Gold x {}", gold));
    }
    _layout.compensation.SetText(fmt::format("{}", fmt::join(names, ",")));
    _layout.tapToContinue.GetObject().SetActive(true);
}

void RewardMilestone::closeScene()
{
    // Compensation opens no boxes, so this is where its shuriken gets equipped; after its box was
    // opened, the id is already used up.
    equipTutorialShuriken();
    foundation::SceneManager::Close(false);
}

void RewardMilestone::equipTutorialShuriken()
{
    data::ProfileService& profile = G::ProfileService();
    // Emptied as it is read, so a second call changes nothing.
    const std::string id = std::exchange(_autoEquipShurikenId, {});
    if (!id.empty() && profile.HasShuriken(id)) {
        if (profile.CurrentShurikenId() != id) {
            profile.SetCurrentShuriken(id);
        }
        Preferences::SetInt(Keys::SurikenTutorial, TutorialDone);
    }
}

} // namespace classic
