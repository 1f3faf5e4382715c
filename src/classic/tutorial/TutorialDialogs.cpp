/*
 * Opens the dialogs that can interrupt the tutorial: pause, the offer to continue, game over and
 * the notice of a new enemy. Each sets callbacks on its dialog's data, engages a freeze and
 * releases it on the way out. The first loss leads to the offer and, if it is taken, back into the
 * fight; declining it or losing again leads to game over. Callbacks handed to a dialog go through
 * `whileAlive`, because the dialog may outlast the scene.
 */
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/coins/Coin.h"
#include "battle/health/HealthDisplay.h"
#include "classic/dialogs/GameOver.h"
#include "classic/dialogs/OneMoreChance.h"
#include "classic/dialogs/Pause.h"
#include "classic/dialogs/UnlockEnemy.h"
#include "classic/run/Score.h"
#include "classic/tutorial/Tutorial.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/TimeFreeze.h"
#include "foundation/screens/SceneManager.h"
#include "player/Gun.h"
#include "player/Joystick.h"

namespace classic {

using engine::Task;
using foundation::SceneManager;

namespace {

constexpr float DialogDelay = 1.0f;
constexpr float ReviveSeconds = 1.0f;
// Types 0 and 1 are known from the start and are not announced.
constexpr int StartingKinds = 2;

} // namespace

// The action itself may capture a plain `this`, since it runs only if the reference still finds
// the tutorial. Once the tutorial is gone, the call does nothing.
engine::Callback<> Tutorial::whileAlive(std::function<void()> action)
{
    return [self = engine::Ref<Tutorial>(*this), action = std::move(action)] {
        if (self) {
            action();
        }
    };
}

// Both ways out of the dialog share `resume`. Going home calls it too, so that the freeze is
// released before the scene changes.
void Tutorial::pauseBtnClick()
{
    _freeze.Engage();
    const auto resume = whileAlive([this] {
        _freeze.Release();
        // The dialog may have changed the style.
        _stage.Joystick.Init(engine::AngleOf(_currentDirection));
        _stage.Joystick.ResetJoystick();
    });
    const auto data = std::make_shared<Pause::Data>();
    data->OnShown = [resume](Controller& screen) {
        auto& pause = screen.As<Pause>();
        pause.OnResume = resume;
        pause.OnReturnHome = [resume] {
            resume();
            SceneManager::Scene(C::Scenes::TarnelMainMenu, true);
        };
    };
    SceneManager::View(C::Scenes::Pause, false, true, data);
}

// The chance to continue is used up by the first loss, whatever the player then answers. On that
// loss only the player's side stops and the events stay subscribed, since the fight may go on; on
// the next one everything is taken down at once. In both cases the dialog waits until the enemy's
// kill animation is over.
void Tutorial::onLose(battle::Block& block)
{
    const bool canContinue = std::exchange(_canDoOMC, false);
    if (canContinue) {
        setRunning(false);
        _stage.Gun.DoAnimation(false);
    } else {
        onGameover();
    }
    _stage.Gun.Backward(&block.GetObject());
    block.KillWithAnimation(_stage.Gun.GetObject(), [this, &block, canContinue] {
        block.HealthDisplay().ShowText(false);
        if (canContinue) {
            StartTask(offerOneMoreChance());
        } else {
            _stage.Gun.Forward(&block.GetObject());
            StartTask(showOverPopup());
        }
    });
}

// Paying and watching an ad have the same result. The freeze starts when the dialog appears and
// ends when it is hidden, whichever button was pressed, so neither answer has to release it.
Task<> Tutorial::offerOneMoreChance()
{
    co_await engine::Seconds(DialogDelay);
    const auto freeze = whileAlive([this] { _freeze.Engage(); });
    const auto goOn = whileAlive([this] { doOneMoreChance(); });
    const auto giveUp = whileAlive([this] {
        _stage.Gun.Forward();
        onGameover();
        StartTask(showOverPopup());
    });
    const auto thaw = whileAlive([this] {
        _freeze.Release();
        _stage.Gun.DoAnimation(true);
    });
    const auto data = std::make_shared<OneMoreChance::Data>();
    data->OnShown = [freeze, goOn, giveUp](Controller& screen) {
        freeze();
        auto& offer = screen.As<OneMoreChance>();
        offer.OnPayCoin = goOn;
        offer.OnWatchAd = goOn;
        offer.OnClose = giveUp;
    };
    data->OnHidden = [thaw](Controller&) { thaw(); };
    SceneManager::View(C::Scenes::OMCPopup, false, true, data);
}

void Tutorial::doOneMoreChance()
{
    StartTask(revive());
}

// Clears a rectangle centred on the character: half the area's size goes to each side, so a width
// of 6 would reach 3 to the left and 3 to the right. The player gets control back only after the
// field has finished clearing.
Task<> Tutorial::revive()
{
    const engine::Vec2 half = C::GameConfig::Gun::OneMoreChanceAOE * 0.5f;
    const engine::Rect cleared{characterPosition() - half, characterPosition() + half};
    co_await _arena.Field().DoOneMoreChance(cleared, ReviveSeconds);
    _stage.Gun.DoOneMoreChance();
    setRunning(true);
}

// Score and gold are read after the delay, just before the dialog opens. The freeze is released
// only through `OnReturnHome`.
Task<> Tutorial::showOverPopup()
{
    _stage.Gun.GameOver();
    co_await engine::Seconds(DialogDelay);
    const auto freeze = whileAlive([this] { _freeze.Engage(); });
    const auto thaw = whileAlive([this] { _freeze.Release(); });
    const auto data = std::make_shared<GameOver::Data>();
    data->Score = _layout.score.Current();
    data->Gold = _arena.Coins().Current();
    data->IsBreakBestScore = _layout.score.IsBreakBestScore();
    data->HasUnlockedNewEnemy = _hasUnlockNewEnemy;
    data->OnShown = [freeze, thaw](Controller& screen) {
        freeze();
        screen.As<GameOver>().OnReturnHome = thaw;
    };
    SceneManager::View(C::Scenes::OverPopup, false, true, data);
}

Task<> Tutorial::showUnlockedEnemy(int blockType)
{
    if (blockType < StartingKinds) {
        co_return;
    }
    // Set before the delay, so a game over during that second still reports the new enemy.
    _hasUnlockNewEnemy = true;
    co_await engine::Seconds(DialogDelay);
    const auto freeze = whileAlive([this] { _unlockFreeze.Engage(); });
    const auto thaw = whileAlive([this] {
        // Counted on the real clock, because game time is still frozen here and a delay measured
        // in it could not run out to end the freeze.
        StartTask(engine::After(
            DialogDelay, [this] { _unlockFreeze.Release(); }, engine::Clock::Real));
    });
    const auto data = std::make_shared<UnlockEnemy::Data>();
    data->BlockType = blockType;
    data->OnShown = [freeze](Controller&) { freeze(); };
    data->OnHidden = [thaw](Controller&) { thaw(); };
    SceneManager::View(C::Scenes::UnlockEnemy, false, true, data, false);
}

} // namespace classic
