#pragma once

#include "chapter/draft/RunStats.h"
#include "chapter/draft/RunXp.h"
#include "chapter/screens/CardDraft.h"
#include "chapter/screens/SkillLearned.h"
#include "data/tables/PowerUpType.h"
#include "data/tables/items/Shuriken.h"
#include "engine/core/Math.h"
#include "foundation/screens/Controller.h"
#include "player/Stage.h"

#include <map>
#include <memory>

namespace battle {
class Ball;
class Block;
class IBattleObject;
} // namespace battle

namespace player {
class PowerUp;
class RunWiring;
class UpgradeGun;
} // namespace player

namespace foundation {
class TimeFreeze;
}

namespace chapter {

class LevelUpDraftScheduler;
class RunAnalytics;
class RunHud;
class SkillEffectRegistry;
class SkillPool;
class SkillRuntime;
class SkillVfxService;
class WaveDirector;
struct WaveConfig;

/// The screen of a chapter run, and the owner of that one run. It starts the arena, the stage and the waves, gives
/// their events a meaning, and stops and restarts the field for drafts, pauses and special attacks. A new run is a new
/// load of the scene.
///
/// Each group of private members below has a source file of its own.
class LevelGameplayController final : public foundation::Controller {
public:
    LevelGameplayController(battle::Arena& arena, const player::Stage& stage, RunHud& hud);
    ~LevelGameplayController() override;

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override { unwire(); }
    void OnKeyBack() override {}

    const RunStats& Stats() const { return _runStats; }
    const RunXp& Xp() const { return _runXp; }
    /// Before the screen is shown.
    void SetStartLives(int lives) { _startLives = lives; }

private:
    friend class player::RunWiring;
    enum class AttackPhase { Charging, Preparing, Attacking };

    /// For a screen's record, which can outlive the run: the action does nothing once the run has been left.
    template <class Action>
    auto whileRunning(Action action)
    {
        return [run = engine::Ref<LevelGameplayController>(this), action](const auto&... arguments) {
            using Result = decltype(action(arguments...));
            return run && run->_wiring ? action(arguments...) : Result();
        };
    }

    // The run as a whole
    bool setupRun();
    void setupField();
    void setupWaves();
    engine::Task<> runLevel();
    static const WaveConfig& waveConfig(int chapterId);
    void onAddBattleObj(battle::IBattleObject& obj);
    void pauseGameplay();
    void resumeGameplay();
    void refreshControls();
    void onPauseClicked();
    void playMusic() const;
    void goHome();
    void leave(foundation::DataPtr menuData);
    void unwire();
    void OnAppPause(bool paused) override;

    // Shots
    void setupGun();
    void joystickChangeDirection(engine::Vec2 direction);
    void shoot();
    void doubleThrow();
    battle::Ball& launchBall(engine::Vec2 position, engine::Vec2 direction);
    int currentMaxBounce() const;
    void applyStatsToGun();
    engine::Vec2 characterPosition() const;

    // Lives, and the run's end
    void onLose(battle::Block& block);
    engine::Task<> rearmGunAsync();
    void loseRun(battle::Block& block);
    engine::Task<> showOverPopup(engine::Ref<battle::Block> attacker);
    engine::Task<> doOneMoreChance();
    void onLevelWon();
    void showLevelComplete();

    // Experience and drafts
    void setupDrafts();
    void onEnemyRemoved(battle::IBattleObject& obj);
    void refreshXpUi();
    void onLevelUpTelegraph();
    void refreshLvUpBadge(int pending);
    std::vector<CardDraft::Choice> drawChoices();
    void openCardDraft();
    void onSkillPicked(const SkillDef& def);
    /// Only while time stands still, as it does under a draft.
    static void playSkillPickedFx();
    engine::Task<> afterDraftClosed();
    void endDraftChain(bool ramped);
    std::vector<SkillLearned::Entry> learnedSkills() const;
    std::string acquiredSkillsForTracking() const;

    // Skill effects
    void setupSkills();
    engine::Task<> tickSkills();
    void OnDestroy() override;

    // Special attacks
    void setupSpecialAttack();
    void onMaxEnergy();
    engine::Task<> beginSA();
    void onSpecialAttackOverlayOKClicked();
    void onStartAttack();
    void onFinishCooldown();
    void abortSpecialAttack();
    bool saOn() const { return _attackPhase != AttackPhase::Charging; }

    // Power-ups
    void setupPowerUps();
    void onPowerUp(player::PowerUp& item);
    /// False for one that does not last, or cannot start now.
    bool startPowerUp(data::PowerUpType type);
    void tickPowerUpTimers(float dt);
    void onPowerUpEnd(data::PowerUpType type);
    void onUpgradeGun(player::UpgradeGun& item);

    battle::Arena& _arena;
    player::Stage _stage;
    RunHud& _hud;
    foundation::TimeFreeze& _freeze;

    int _chapterId = 0;
    int _levelIndex = 0;
    data::Shuriken _currentShurikenData;
    engine::Vec2 _currentDirection{0.0f, -1.0f};

    RunStats _runStats;
    RunXp _runXp;
    std::unique_ptr<WaveDirector> _director;
    std::unique_ptr<SkillPool> _skillPool;
    std::unique_ptr<SkillEffectRegistry> _skillRegistry;
    std::unique_ptr<SkillVfxService> _skillVfx;
    std::unique_ptr<SkillRuntime> _skillRuntime;
    std::unique_ptr<LevelUpDraftScheduler> _scheduler;
    std::unique_ptr<RunAnalytics> _analytics;

    /// From the set-up until the run is left.
    /// The run's subscriptions, from its start until it is left; null outside a run.
    std::unique_ptr<player::RunWiring> _wiring;
    bool _paused = false;
    /// Won or lost. A revive takes a loss back.
    bool _levelEnded = false;
    bool _draftOpen = false;
    /// Won, with drafts to be played before the completion is shown.
    bool _winPending = false;

    int _startLives = 1;
    int _currentLives = 0;
    float _invincibleUntil = 0.0f;
    int _reviveTimes = 0;

    AttackPhase _attackPhase = AttackPhase::Charging;
    /// The bar filled while the field stood still.
    bool _energyWaiting = false;
    /// The seconds left of each running power-up.
    std::map<data::PowerUpType, float> _activePowerUpTimer;

    engine::TaskGroup _attackPreparation;
    engine::TaskGroup _levelTasks;
};

void BuildGameplayLevel(engine::Object& root);

} // namespace chapter
