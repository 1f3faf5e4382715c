#pragma once

#include "classic/run/Timer.h"
#include "data/quests/ConditionType.h"
#include "data/quests/TargetType.h"
#include "data/tables/PowerUpType.h"
#include "data/tables/SpecialAttackType.h"
#include "data/tables/items/Shuriken.h"
#include "engine/core/Math.h"
#include "foundation/screens/Controller.h"
#include "player/RunWiring.h"
#include "player/Stage.h"

#include <map>
#include <memory>

namespace battle {
class Ball;
class Block;
class IBattleObject;
} // namespace battle

namespace data {
struct GameData;
}

namespace engine::ui {
class Text;
}

namespace foundation {
class Scroll;
class TimeFreeze;
class XButton;
} // namespace foundation

namespace player {
class PowerUp;
class UpgradeGun;
} // namespace player

namespace classic {

class EventSpawner;
class LevelPanel;
class PassionTutIcon;
class Score;
class SurviveQuestController;
class UnlockProgress;

/// The screen of the classic, endless run. It starts the arena and the stage, gives their events a meaning, offers one
/// more chance after the first loss, and keeps the snapshot from which an interrupted run goes on.
///
/// Each group of private members below has a source file of its own.
class GameplayController final : public foundation::Controller {
public:
    /// The snapshot holds these numbers.
    enum class GameState { None = 0, Play = 1, OMC = 2, GameOver = 3 };

    struct Layout {
        classic::Score& score;
        UnlockProgress& unlockProgress;
        LevelPanel& levelPanel;
        SurviveQuestController& surviveQuests;
        EventSpawner& eventSpawner;
        foundation::XButton& pause;
        PassionTutIcon& passionIcon;
        foundation::Scroll& helpScroll;
        foundation::XButton& closeHelp;
        engine::Object& continuePanel;
        engine::ui::Text& countdownToContinue;
    };

    GameplayController(battle::Arena& arena, const player::Stage& stage, const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnKeyBack() override { showPauseMenu(); }

private:
    friend class player::RunWiring;

    /// For a dialog or a service, which can outlive the run: the action does nothing once the screen is gone.
    template <class Action>
    auto whileAlive(Action action)
    {
        return [run = engine::Ref<GameplayController>(this), action](auto&... arguments) {
            if (run) {
                action(arguments...);
            }
        };
    }

    // The run as a whole
    void startGame();
    void initBattleParts();
    void wire();
    void unwire();
    void stopBattleParts();
    void resetGame();
    void clearGame();
    void pause();
    void resume();
    void setSpawning(bool spawning);
    engine::Task<> playMusic();
    void refreshBanner() const;
    void Update() override;

    // Interruptions
    bool inHelpPhase() const;
    void showHelp();
    void endHelp();
    void OnAppPause(bool paused) override;
    void tickResumeCountdown();
    void showContinuePanel(bool shown);
    void showPauseMenu();
    void applyControlStyle();
    void confirm(const std::string& screenName, const std::string& textKey, void (GameplayController::*onYes)());
    void restart();
    void returnHome();
    void afterInterstitial(engine::Callback<> then);
    void onInterstitialAdClosed();
    void onUnlockNewBlock(int blockType);
    engine::Task<> showUnlockEnemy(int blockType);
    void showSwitchControl();

    // Losing
    void onLose(battle::Block& block);
    engine::Task<> fall(engine::Ref<battle::Block> attacker, bool offersChance);
    engine::Task<> showOneMoreChance(float delay, engine::Callback<> callback);
    engine::Task<> doOneMoreChance();
    void onGameover();
    engine::Task<> showOverPopup();
    void showGameOver();

    // Shots
    void initOutfit();
    void joystickChangeDirection(engine::Vec2 direction);
    void shoot();
    void doubleThrow();
    void shootPair(engine::Vec2 direction);
    engine::Vec2 calcDirection() const;
    battle::Ball& launchBall(engine::Vec2 position, engine::Vec2 direction);
    void onBallDestroyed(battle::Ball& ball);
    void onCritDamage(battle::Ball& ball);
    void destroyBalls();
    engine::Vec2 characterPosition() const;

    // Power-ups
    void onAddBattleObj(battle::IBattleObject& obj);
    void onObjectAdded(battle::IBattleObject& obj);
    void onObjectRemoved(battle::IBattleObject& obj);
    void onUpgradeGun(player::UpgradeGun& upgrade);
    void onPowerUp(player::PowerUp& item);
    void reportBooster(data::TargetType target, data::ConditionType condition);
    void reportTrigger(data::TargetType target) const;
    void tickPowerUpTimers();
    void onPowerUpEnd(data::PowerUpType type);
    void endPowerUps();
    void freezeWind(bool active);
    void doubleDirection(bool active);
    void fireBreath(bool active);

    // Special attacks and the mask
    void onMaxEnergy();
    void prepareSA();
    engine::Task<> waitToStartSA();
    void onSpecialAttackOverlayOKClicked();
    void onStartAttack();
    void onFinishCooldown();
    engine::Task<> releaseField(float delay, bool withControls);
    void endSpecialAttack();
    void cancelSpecialAttackForRevive();
    void activeFireRateCharacter();
    void tickMask();

    // The snapshot
    void onSaveGameData(data::GameData& data) const;
    void onLoadGameData(data::GameData& data);
    engine::Task<> countDownRestoredRun();
    void releaseRestoredRun();

    battle::Arena& _arena;
    player::Stage _stage;
    Layout _view;
    /// The run's subscriptions, from its start until its end; null outside a run.
    std::unique_ptr<player::RunWiring> _wiring;

    // Each stops game time for a reason of its own.
    foundation::TimeFreeze& _helpFreeze;
    foundation::TimeFreeze& _dialogFreeze;
    foundation::TimeFreeze& _changeControlFreeze;
    foundation::TimeFreeze& _continueFreeze;

    GameState _gameState = GameState::None;
    /// From the end of a start until the game is cleared.
    bool _isInitStartGameDone = false;
    bool _isLosing = false;
    bool _canDoOMC = true;
    bool _hasUnlockNewEnemy = false;
    Timer _timer;

    bool _isPauseScene = false;
    bool _isResumeGameCounting = false;
    bool _isCountTimeResumeFromPause = false;
    float _timeCount = 0.0f;
    engine::Callback<> _afterInterstitial;

    data::Shuriken _currentShurikenData;
    engine::Vec2 _currentDirection{0.0f, -1.0f};
    std::vector<engine::Ref<battle::Ball>> _balls;
    /// The seconds left of each running power-up.
    std::map<data::PowerUpType, float> _activePowerUpTimer;

    data::SpecialAttackType _attackType = data::SpecialAttackType::KATANA_BASIC;
    /// An attack is pending, armed, started: each implies the one before.
    bool _isMaxEnergy = false;
    bool _isOnSpecialAttack = false;
    bool _isStartSpecialAttack = false;
    bool _isStartCountdownActiveMask = false;
    double _currentCountDownValueInSeconds = 0.0;

    engine::TaskGroup _attackTasks;
    engine::TaskGroup _music;
    engine::TaskGroup _runTasks;
};

void BuildGameplay(engine::Object& root);

} // namespace classic
