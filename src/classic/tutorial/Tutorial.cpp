/*
 * Runs the tutorial scene around its script: it sets up the arena and the player's side, joins
 * their events to handlers, and takes them apart again when the game is lost. The first showing
 * either starts the game or goes straight to rewards that are still unopened. During play the
 * joystick sets the direction, the gun's event throws a ball along it, and aiming, kills and
 * upgrades move the script on. Handlers must be attached after the parts are initialised and
 * detached before the field is cleared.
 */
#include "classic/tutorial/Tutorial.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockMove.h"
#include "battle/coins/Coin.h"
#include "battle/enemies/BlockCombine.h"
#include "battle/health/BattleObjectMapper.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/shuriken/Ball.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "classic/run/LevelPanel.h"
#include "classic/run/Score.h"
#include "data/profile/ProfileService.h"
#include "data/quests/QuestService.h"
#include "data/tables/DataService.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/TimeFreeze.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/widgets/Scroll.h"
#include "foundation/widgets/XButton.h"
#include "player/EnergyBar.h"
#include "player/EnergyCircle.h"
#include "player/Gun.h"
#include "player/Joystick.h"
#include "player/pickups/LevelUpEffect.h"
#include "player/pickups/UpgradeGun.h"
#include "player/pickups/UpgradeGunSpawner.h"
#include "services/ads/IAdsService.h"

namespace classic {

using battle::ActivePriority;
using C::GameConfig::Gun::InitAngle;
using engine::Vec2;

namespace {

constexpr float AttackSeconds = 10.0f;
constexpr int Outfits = 10;
constexpr int LastFightStep = 5;

// Character ids run from `chr001` to `chr010` while the outfit values start at zero, so `chr003`
// gives outfit 2. An id outside that range leaves the gun's outfit as it was.
void wearOutfit(player::Gun& gun)
{
    const std::string character = G::ProfileService().CurrentCharacterId();
    for (int i = 0; i < Outfits; ++i) {
        if (character == fmt::format("chr{:03}", i + 1)) {
            gun.SetOutfit(player::Outfit(static_cast<data::OutfitType>(i)));
        }
    }
}

} // namespace

// There are two freezes so that each can be released on its own: `_freeze` serves the pause,
// continue and game-over dialogs, and `_unlockFreeze` the dialog about a new enemy.
Tutorial::Tutorial(battle::Arena& arena, const player::Stage& stage, const Layout& layout)
    : _arena(arena),
      _stage(stage),
      _layout(layout),
      _freeze(GetObject().Add<foundation::TimeFreeze>()),
      _unlockFreeze(GetObject().Add<foundation::TimeFreeze>())
{
}

void Tutorial::OnActive(const foundation::DataPtr&)
{
    _stage.EnergyBar.ResetEnergyBar();
    _layout.help.GetObject().SetActive(false);
    G::AdsService().HideBanner();
}

void Tutorial::OnShown()
{
    // Only the first showing sets anything up. Later ones must not, or the game would be
    // initialised and its events subscribed a second time.
    if (std::exchange(_started, true)) {
        return;
    }
    G::AudioPlayer().PlayBackgroundMusic(C::AudioIds::Music::Gameplay);
    // With rewards waiting, no game is started and the pause button stays unwired, so this path
    // must return here.
    if (hasUnopenedRewards()) {
        showRewardMilestoneScene();
        return;
    }
    startGame();
    _layout.pause.OnClicked.Subscribe(this, &Tutorial::pauseBtnClick);
}

void Tutorial::OnHidden()
{
    battle::BattleObjectMapper::Instance().Clear();
    _layout.pause.RemoveAllListeners();
    G::AudioPlayer().StopBackgroundMusic();
}

// Initialises every part before `wire`, so events that the parts raise while being set up do not
// reach the handlers here. The script itself starts last, as a task.
void Tutorial::startGame()
{
    const auto& config = G::DataService().BlockConfig();
    _arena.Field().Init();
    _layout.score.Init(0, false);
    _arena.Coins().Init();
    _arena.Combine().Init(characterPosition());
    _stage.Gun.Init(G::ProfileService().GetCurrentShuriken().FireRate, InitAngle, 1, 0.0f);
    _arena.Aim().Init(InitAngle);
    _layout.levelPanel.Init(_stage.Gun.Level());
    _arena.Ring().Init(characterPosition());
    // The ring and the upgrade spawner are initialised but kept inactive: the steps of the script
    // ask for the enemies one by one.
    _arena.Ring().SetActiveAll(false);
    _stage.UpgradeGunSpawner.Init();
    _stage.UpgradeGunSpawner.SetActive(false);
    _stage.EnergyBar.Init(0.0f, config.MaxEnergy, config.DepleteEnergyRatePerSecond, AttackSeconds,
                          data::SpecialAttackType::KATANA_BASIC);
    _stage.EnergyCircle.Init();
    _stage.Joystick.Init(InitAngle);
    _stage.Joystick.ResetJoystick();
    _layout.help.Init(HelpRollSeconds);
    wire();
    wearOutfit(_stage.Gun);
    StartTask(begin());
}

// Every event subscribed here must also be in the list in `onGameover`, which undoes this.
void Tutorial::wire()
{
    const auto add = [this](battle::IBattleObject& obj) { _arena.Field().Add(obj); };
    _stage.Gun.Shoot.Subscribe(this, &Tutorial::shoot);
    _stage.Gun.OnLose.Subscribe(this, &Tutorial::onLose);
    _arena.Ring().OnSpawnBlock.Subscribe(this, add);
    _arena.Ring().OnUnlockNewBlock.Subscribe(this, [this](int type) { StartTask(showUnlockedEnemy(type)); });
    _stage.UpgradeGunSpawner.OnUpgradeGun.Subscribe(this, &Tutorial::onUpgradeGun);
    _stage.UpgradeGunSpawner.OnCreated.Subscribe(this, add);
    _stage.Joystick.OnDirectionChanged.Subscribe(this, &Tutorial::joystickChangeDirection);
    _stage.EnergyCircle.OnBlockCollide.Subscribe(
        this, [](battle::Block& block) { block.BlockMove().SetActive(false, ActivePriority::Force); });
    _arena.Field().OnRemoved.Subscribe(this, &Tutorial::onBattleRemoved);
}

// Ends the fight for good, either on a second loss or when the offer to continue is declined. It
// leaves the pause button subscribed; `OnHidden` sees to that one.
void Tutorial::onGameover()
{
    const std::initializer_list<engine::EventBase*> events{&_stage.Gun.Shoot,
                                                           &_stage.Gun.OnLose,
                                                           &_arena.Ring().OnSpawnBlock,
                                                           &_arena.Ring().OnUnlockNewBlock,
                                                           &_stage.UpgradeGunSpawner.OnUpgradeGun,
                                                           &_stage.UpgradeGunSpawner.OnCreated,
                                                           &_stage.Joystick.OnDirectionChanged,
                                                           &_stage.EnergyCircle.OnBlockCollide,
                                                           &_arena.Field().OnRemoved};
    // Detaching comes before the clearing below, so that a removal raised by it cannot count as a
    // kill and advance the script.
    for (engine::EventBase* event : events) {
        event->Unsubscribe(this);
    }
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::GameOver);
    // The member list is emptied before the balls are destroyed, and references to balls that are
    // already gone are skipped.
    for (const auto& ball : std::exchange(_balls, {})) {
        if (ball.Live()) {
            ball.Get()->Destroy();
        }
    }
    _arena.Field().OnGameOver();
    _layout.score.OnGameOver();
    _stage.EnergyBar.OnGameOver();
    _arena.Coins().OnGameOver();
    _arena.Combine().OnGameOver();
    _stage.Joystick.SetEnable(false);
    _stage.Joystick.OnGameOver();
    _arena.Ring().OnGameOver();
    _stage.UpgradeGunSpawner.OnGameOver();
    _stage.Gun.StopCurrentPowerUp();
    _arena.Aim().ResetAim();
    _arena.Aim().SetActive(false);
}

void Tutorial::setRunning(bool running)
{
    // Only the player's side stops and goes again: the script keeps the spawners off and the enemies standing, and
    // the gun off while it asks for aim, and a continue must not undo that.
    _stage.Gun.SetEnable(running && !isAsking());
    _stage.Joystick.SetEnable(running);
    _arena.Aim().SetActive(running);
}

// Throws one ball from the character along the last direction of the stick. Until the stick has
// moved, that is straight down, the initial value of `_currentDirection`.
void Tutorial::shoot()
{
    const data::Shuriken& shuriken = G::ProfileService().GetCurrentShuriken();
    battle::Ball& ball = _arena.CreateBall(shuriken.Id, characterPosition());
    // Drops references to balls that no longer exist, so the list does not grow with every shot of
    // a long game.
    std::erase_if(_balls, [](const auto& thrown) { return !thrown.Live(); });
    _balls.emplace_back(ball);
    ball.Init(shuriken.Speed, engine::RoundToInt(static_cast<float>(shuriken.Damage)), shuriken.RotateSpeed,
              _stage.Gun.Outfit().OutfitType());
    ball.Shoot(_currentDirection);
}

// The direction is stored and the gun turned before the aim is checked. `checkAim` may go to the
// next step and switch the gun on, and its first shot then already flies the right way.
void Tutorial::joystickChangeDirection(Vec2 direction)
{
    _currentDirection = direction;
    player::AimAlong(_stage.Gun, _arena.Aim(), direction);
    checkAim(engine::AngleOf(direction));
}

// The fire rate rises at once, while the level shown and the sound wait until the effect has
// reached the gun.
void Tutorial::onUpgradeGun(player::UpgradeGun& item)
{
    for (const data::TargetType target : {data::TargetType::Levelup, data::TargetType::Boosters}) {
        G::QuestService().TrackingQuestProgress(data::ActionType::Trigger, target, false, data::ConditionType::None, 1);
    }
    _stage.Gun.AddFireRate(item.Amount());
    player::LevelUpEffect& effect = item.CreateActiveEffect();
    effect.JumpToTarget(_stage.Gun.GetObject());
    effect.OnComplete = whileAlive([this] {
        _layout.levelPanel.UpdateLevel(_stage.Gun.Level());
        G::AudioPlayer().PlaySound(C::AudioIds::Sound::LevelUp);
    });
    // Step 5 is free play, so an upgrade taken there ends the fight without waiting for the
    // remaining kills. The step number moves on at once, so a second upgrade does not end it
    // again.
    if (_currentStep == LastFightStep) {
        nextStep(LastFightStep + 1);
    }
}

Vec2 Tutorial::characterPosition() const
{
    return _stage.Gun.GetObject().Position();
}

} // namespace classic
