/*
 * Holds the script of the tutorial as a chain of numbered steps. `nextStep` sets up a step with
 * its text, enemies and gun state, and the player's aim or kills then call it again for the next
 * one. Banner changes run in a task of their own, which lets a text be read before it is replaced.
 * The last step stores the progress, grants the rewards and opens the reward screen, or returns to
 * the menu if no rewards are pending.
 */
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/health/Health.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "classic/tutorial/RewardMilestone.h"
#include "classic/tutorial/Tutorial.h"
#include "classic/tutorial/TutorialGuide.h"
#include "data/profile/ProfileService.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Scroll.h"
#include "platform/Preferences.h"
#include "player/Gun.h"
#include "player/Joystick.h"
#include "services/tracking/TrackingManager.h"

#include <algorithm>

namespace classic {

namespace Rewards = C::GameConfig::Tutorial;
using data::BlockType;
using engine::Vec2;
using foundation::SceneManager;
using foundation::Scroll;
using services::TrackingManager;

namespace {

// Order and values matter. Aiming well adds 1 to the step, `IsDue` compares the stored step with
// `Done`, and `Tutorial.cpp` relies on free play being 5. Zero is left for the time before the
// first step.
enum Step { Aim = 1, Throw, AimAtSlope, Bounce, FreePlay, Done };

constexpr Vec2 UpperRight{4.2f, 2.4f};
constexpr Vec2 LowerRight{3.0f, -4.1f};
/// A shuriken thrown at the rice ball here glances off towards the next place.
constexpr Vec2 UpperLeft{-4.6f, 1.7f};
constexpr Vec2 LowerLeft{-2.2f, -4.1f};

constexpr float AimTolerance = 5.0f;
constexpr int BounceEnemies = 2;
constexpr int FreePlayEnemies = 4;
constexpr float StartSeconds = 1.0f;
constexpr float Stays = 0.0f;
constexpr float BounceHelpSeconds = 2.0f;
constexpr float EndingSeconds = 3.0f;
/// A step that asks for nothing can be over as soon as it has begun, and its text would only flash by.
constexpr float ReadingSeconds = 1.6f;

Scroll::Data helpText(std::string_view key, float autoHideSeconds)
{
    return {foundation::TextHelper::GetTextByKey(key), autoHideSeconds, {}, {}};
}

// Used both to grant a reward and to look for it later. The search compares whole entries, so both
// sides must be built here.
data::ProfileData::RewardMilestone reward(std::size_t index)
{
    return {std::string(Rewards::RewardedId[index]), Rewards::NumReward[index], 1, Rewards::RewardedScore[index]};
}

} // namespace

bool Tutorial::IsDue()
{
    return G::ProfileService().TutorialStep() < Done || hasUnopenedRewards();
}

bool Tutorial::hasUnopenedRewards()
{
    const auto& pending = G::ProfileService().ListRewardMilestoneData();
    for (std::size_t i = 0; i < Rewards::RewardedId.size(); ++i) {
        if (std::ranges::find(pending, reward(i)) != pending.end()) {
            return true;
        }
    }
    return false;
}

engine::Task<> Tutorial::begin()
{
    co_await engine::Seconds(StartSeconds);
    TrackingManager::TrackTutorialBegin();
    nextStep(Aim);
}

// Also called from inside event handlers, so the new step number is set before anything else. The
// guide is hidden every time, and the two steps that ask for aim show it again.
void Tutorial::nextStep(int step)
{
    _currentStep = step;
    _layout.guide.Hide();
    switch (step) {
    case Aim:
        changeHelp(helpText("tutorial_text_1", Stays));
        spawn(data::PlainBlockType, 24, 5, UpperRight);
        askToAimAt(UpperRight);
        TrackingManager::TrackTutorialStep("tt_basic01");
        break;
    case Throw:
        // Undoes the switch-off in `askToAimAt`, so the player can fire as soon as the aim is
        // right.
        _stage.Gun.SetEnable(true);
        changeHelp(helpText("tutorial_text_2", Stays), {}, ReadingSeconds);
        TrackingManager::TrackTutorialStep("tt_basic02");
        break;
    case AimAtSlope:
        // The kill that led here belongs to the first enemy and must not count towards the two
        // that come now.
        _blockDestroyCounter = 0;
        changeHelp(helpText("tutorial_text_3", Stays));
        spawnInCorner(6, 10, UpperLeft);
        spawn(data::PlainBlockType, 3, 7, LowerLeft);
        askToAimAt(UpperLeft);
        TrackingManager::TrackTutorialStep("tt_basic03");
        break;
    case Bounce:
        _stage.Gun.SetEnable(true);
        changeHelp(helpText("tutorial_text_4", BounceHelpSeconds), {}, ReadingSeconds);
        break;
    case FreePlay:
        _blockDestroyCounter = 0;
        // The enemies come only when the old banner is gone, and that may first have to wait out
        // its reading time.
        changeHelp(std::nullopt, [this] {
            spawnInCorner(25, 10, UpperRight);
            spawnInCorner(27, 10, LowerRight);
            spawnInCorner(6, 10, UpperLeft);
            spawnInCorner(3, 10, LowerLeft);
        });
        break;
    default:
        changeHelp(helpText("tutorial_text_6", Stays), [this] { StartTask(finish()); });
        break;
    }
}

void Tutorial::spawn(BlockType type, int spawnPoint, int health, Vec2 position)
{
    // The spawn point is still passed on, but the block ends up at `position`.
    _arena.Ring().SpawnBlock(type, spawnPoint, health, false).GetObject().SetPosition(position);
}

void Tutorial::spawnInCorner(int spawnPoint, int health, Vec2 position)
{
    spawn(battle::TriangleFacing(position), spawnPoint, health, position);
}

// With the gun off, moving the stick only turns it. The angle is measured from the character, as
// the joystick's direction is compared with it in `checkAim`.
void Tutorial::askToAimAt(Vec2 position)
{
    _stage.Gun.SetEnable(false);
    _targetAngle = engine::AngleOf(position - characterPosition());
    _layout.guide.Show(characterPosition(), position);
}

// Replacing a change that still waits drops its `then` as well, so anything a step must do
// regardless cannot be left to that callback.
void Tutorial::changeHelp(std::optional<Scroll::Data> text, engine::Callback<> then, float holdSeconds)
{
    // A later change takes the place of one that still waits.
    _help.Restart(changeHelpAfterReading(std::move(text), std::move(then), holdSeconds));
}

engine::Task<> Tutorial::changeHelpAfterReading(std::optional<Scroll::Data> text, engine::Callback<> then,
                                                float holdSeconds)
{
    // Waits only for what is left: with the text due until 10.0, a change at 9.2 waits 0.8
    // seconds, and one at 11 does not wait.
    co_await engine::RealSeconds(std::max(_helpReadBy - engine::Time::RealNow(), 0.0f));
    // Captures copies of the text and the callback, because the banner may call this after the
    // coroutine and its parameters are gone.
    const auto show = [this, text, then, holdSeconds] {
        if (!text) {
            then();
            return;
        }
        // The roll is added because the text cannot be read until the banner is open. Shown at
        // 20.0 with a hold of 1.6, it stays until at least 21.95.
        _helpReadBy = engine::Time::RealNow() + HelpRollSeconds + holdSeconds;
        _layout.help.Show(*text, then);
    };
    // An open banner has to roll shut before the next text goes up; a closed one can start right
    // away.
    if (_layout.help.GetObject().IsActiveSelf()) {
        _layout.help.Hide(show);
    } else {
        show();
    }
}

bool Tutorial::isAsking() const
{
    return _currentStep == Aim || _currentStep == AimAtSlope;
}

void Tutorial::checkAim(float angle)
{
    // For a target angle of 30, anything from 25 to 35 is accepted.
    if (isAsking() && std::abs(angle - _targetAngle) <= AimTolerance) {
        nextStep(_currentStep + 1);
    }
}

// Counts only blocks that died. Other objects, and blocks taken off the field with health left, do
// not move the script.
void Tutorial::onBattleRemoved(battle::IBattleObject& obj)
{
    if (!obj.AsBlock() || !obj.Health().IsDead()) {
        return;
    }
    ++_blockDestroyCounter;
    // Shurikens still in the air can kill while the player is only asked to aim, and that counts too.
    if (_currentStep == Aim || _currentStep == Throw) {
        nextStep(AimAtSlope);
    } else if ((_currentStep == AimAtSlope || _currentStep == Bounce) && _blockDestroyCounter >= BounceEnemies) {
        // Needed when both enemies die while the player is still asked to aim: the script then
        // skips `Bounce`, the step that would have switched the gun on.
        _stage.Gun.SetEnable(true);
        nextStep(FreePlay);
    } else if (_currentStep == FreePlay && _blockDestroyCounter >= FreePlayEnemies) {
        TrackingManager::TrackTutorialStep("tt_basic04");
        nextStep(Done);
    }
}

engine::Task<> Tutorial::finish()
{
    co_await engine::Seconds(EndingSeconds);
    data::ProfileService& profile = G::ProfileService();
    // Rewards are granted only on the run that first reaches `Done`, so finishing again adds none.
    if (profile.TutorialStep() < Done) {
        profile.SetTutorialStep(Done);
        for (std::size_t i = 0; i < Rewards::RewardedId.size(); ++i) {
            profile.AddRewardMilestone(reward(i));
        }
    }
    if (profile.ListRewardMilestoneData().empty()) {
        SceneManager::Scene(C::Scenes::TarnelMainMenu, true);
    } else {
        showRewardMilestoneScene();
    }
}

// Reached from the end of the script and also from the first showing, when no game was started.
// The player's side is switched off in both cases, and closing the reward screen leads to the main
// menu.
void Tutorial::showRewardMilestoneScene()
{
    platform::Preferences::SetInt(C::PlayerPrefKeys::IsRewardBoxFromTutorial, 1);
    _stage.Gun.SetEnable(false);
    _stage.Gun.GetObject().SetActive(false);
    _stage.Joystick.SetEnable(false);
    const auto data = std::make_shared<RewardMilestone::Data>();
    data->OnHidden = [](Controller&) { SceneManager::Scene(C::Scenes::TarnelMainMenu, true); };
    SceneManager::View(C::Scenes::RewardMilestone, false, false, data);
}

} // namespace classic
