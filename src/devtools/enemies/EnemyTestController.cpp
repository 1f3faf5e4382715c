/*
 * Runs a sandbox scene in which enemies are spawned and shot at under a developer's config.
 * OnShown starts tick, which loads the level data, runs setup once and then loops each frame over
 * the skills, the ageing shurikens and the status text. Update works beside it: it copies the
 * config in, fires the ticked triggers and then aims, but does nothing until setup has raised
 * _ready. Tasks started through _cts, the event subscriptions and the skills' effects share the
 * scene's life, and OnHidden ends them. What happens is reported through log and pushStatus, which
 * write to the config's text fields.
 */
#include "devtools/enemies/EnemyTestController.h"

#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/enemies/BlockCombine.h"
#include "battle/shuriken/AimSupport.h"
#include "battle/shuriken/Ball.h"
#include "chapter/LevelData.h"
#include "data/profile/ProfileService.h"
#include "devtools/sandbox/Sandbox.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/G.h"
#include "player/Gun.h"
#include "player/Stage.h"

namespace devtools {

using battle::Block;
using data::BlockType;
using engine::Vec2;
using Origin = EnemyTestConfig::SpawnOrigin;

namespace {

// Only the angle that the aim and the gun are initialised with; setup then calls aimAlong with
// _dir, which starts as (0, 1).
constexpr float StraightDown = -90.0f;
// Measured in real time, so the panel keeps refreshing when the config slows the game or stops it.
constexpr float StatusSeconds = 0.15f;

} // namespace

EnemyTestController::EnemyTestController(battle::Arena& arena, const player::Stage& stage, EnemyTestConfig& config)
    : _arena(arena), _gun(stage.Gun), _cfg(config), _skills(arena, stage.Gun.GetObject(), stage.PowerUpStats)
{
    // Shurikens made by skills go through createBall like the gun's own, so they get the same
    // stats and are swept by age too.
    _skills.MakeBall = [this](Vec2 position) { return createBall(position); };
    _skills.SpawnAoe = [this](Vec2 centre, float radius, int damage) { spawnAoe(centre, radius, damage); };
}

// A kind missing from the map falls back to its name from NameOf, so a new kind can be logged
// before it has a label here.
std::string EnemyTestController::Label(BlockType type)
{
    static const std::map<BlockType, std::string_view> labels{
        {BlockType::Onigiri, "Onigiri (mover)"},
        {BlockType::SalmonNigiri, "Salmon (mover)"},
        {BlockType::OnigiriSankakuBottomLeft, "Riceball 1 (BL)"},
        {BlockType::OnigiriSankakuTopLeft, "Riceball 2 (TL)"},
        {BlockType::OnigiriSankakuTopRight, "Riceball 3 (TR)"},
        {BlockType::OnigiriSankakuBottomRight, "Riceball 4 (BR)"},
        {BlockType::MochiMizuSakura, "Mochi (invisible)"},
        {BlockType::NegikiriSakura, "Negikiri (teleport)"},
        {BlockType::Tamago, "Tamago (split)"},
        {BlockType::Kakigori, "Kakigori (spiral)"},
        {BlockType::Gummybear, "Gummybear (absorb)"},
        {BlockType::Uni, "Uni (pusher)"},
        {BlockType::SalmonEggNigiri, "Egg Spawner"},
        {BlockType::SalmonEgg, "Salmon Egg (minion)"},
        {BlockType::TakoNigiri, "Tako (boss)"},
        {BlockType::ZigZagSushi, "Zig Zag Sushi"},
        {BlockType::LaserSushi, "Laser Sushi (cross laser)"},
        {BlockType::CaptainSushi, "Captain (big/tank/slow)"},
        {BlockType::ShieldSushi, "Shield (blocks 1 side)"},
        {BlockType::DashingRiceball, "Dashing Riceball (fast/fragile)"},
    };
    const auto found = labels.find(type);
    return found == labels.end() ? std::string(battle::NameOf(type)) : std::string(found->second);
}

// Narrower than the label map: the TL and BR riceballs, the Salmon Egg and the Tako boss are left
// out. The horde loop picks by index from this list's size, so a kind added here joins the draw
// without other changes, and the list must not be empty.
const std::vector<BlockType>& EnemyTestController::HordeTypes()
{
    using enum BlockType;
    static const std::vector<BlockType> types{Onigiri,
                                              SalmonNigiri,
                                              OnigiriSankakuBottomLeft,
                                              OnigiriSankakuTopRight,
                                              MochiMizuSakura,
                                              NegikiriSakura,
                                              Tamago,
                                              Kakigori,
                                              Gummybear,
                                              Uni,
                                              SalmonEggNigiri,
                                              ZigZagSushi,
                                              LaserSushi,
                                              CaptainSushi,
                                              ShieldSushi,
                                              DashingRiceball};
    return types;
}

void EnemyTestController::OnShown()
{
    _cts.Start(tick());
}

// Undoes what setup and the running tasks hold on to. Clearing _hordeOn makes the horde loop's
// condition false, and cancelling _cts ends the routines still waiting, among them tick itself.
void EnemyTestController::OnHidden()
{
    _hordeOn = false;
    _skills.Dispose();
    _gun.Shoot.Unsubscribe(this);
    _arena.Field().OnAdded.Unsubscribe(this);
    _arena.Combine().OnBlockMerged.Unsubscribe(this);
    _arena.Combine().OnBlockMergedWithPrev.Unsubscribe(this);
    _cts.Cancel();
}

void EnemyTestController::OnDestroy()
{
    // The effects take back what they did to the field, which can still be reached now.
    _skills.Dispose();
}

// The scene's main routine. It has no exit of its own and runs until _cts is cancelled. Level data
// is loaded before setup, since the skills built there and the panel's lists draw on it.
engine::Task<> EnemyTestController::tick()
{
    chapter::LevelData::EnsureLoaded();
    setup();
    while (true) {
        if (_ready) {
            // Skills advance by scaled game time, while the status timer below adds real time. At
            // a time scale of 0.5 the skills run at half speed and the text still refreshes about
            // every 0.15 seconds.
            _skills.Tick(engine::Time::Delta());
            sweepBalls();
        }
        _statusTime += engine::Time::RealDelta();
        if (_ready && _statusTime >= StatusSeconds) {
            _statusTime = 0.0f;
            pushStatus();
        }
        co_await engine::NextFrame();
    }
}

// Wires the arena, the gun and the skills together, in an order that matters: listeners are
// attached before anything can spawn, and _ready is raised last because Update and shoot return
// early without it.
void EnemyTestController::setup()
{
    SuppressAdsAndCheat();
    _shuriken = G::ProfileService().GetCurrentShuriken();
    _fireRate = _shuriken->FireRate;
    _ballSpeed = _shuriken->Speed;
    // Rounded to a whole number and kept at 1 or more: a damage of 0.4 rounds to 0 and becomes 1,
    // while 3.6 becomes 4.
    _ballDamage = std::max(1, static_cast<int>(std::nearbyint(_shuriken->Damage)));
    // The config takes the shuriken's values first. Otherwise the first syncTunables would
    // overwrite these fields with whatever the config held before.
    _cfg.FireRate = _fireRate;
    _cfg.BallSpeed = _ballSpeed;
    _cfg.BallDamage = _ballDamage;

    battle::BattleField& field = _arena.Field();
    field.Init();
    field.OnAdded.Subscribe(this, &EnemyTestController::onFieldAdded);
    _arena.Aim().Init(StraightDown);
    _arena.Ring().Init(characterPosition());
    _arena.Ring().SetActiveAll(false);
    // This link puts the ring's blocks on the field. Adding them raises OnAdded, where
    // onFieldAdded starts listening for their deaths.
    _arena.Ring().OnSpawnBlock.Subscribe(this, [this](Block& block) { _arena.Field().Add(block, false); });
    _arena.Combine().Init(characterPosition());
    _arena.Combine().OnBlockMerged.Subscribe(this, &EnemyTestController::onMerged);
    // The battle's merges announce themselves with the block whose state was taken over and the new one.
    _arena.Combine().OnBlockMergedWithPrev.Subscribe(this, [this](Block&, Block& merged) { onMerged(merged); });
    _gun.Init(_fireRate, StraightDown, 1, 0.0f);
    _gun.Shoot.Subscribe(this, &EnemyTestController::shoot);
    // Uses the member's own value, as the config has not been read yet; the first syncTunables
    // corrects it if AutoFire differs.
    _gun.SetEnable(_autoFire);
    // The guide shows where the shots go from the start.
    aimAlong(_dir);
    applyCamera();

    _skills.Build();
    // Must read from the table before the first Update, which writes in the other direction and
    // would replace the balance values with the config's initial ones.
    syncKindRows(true);
    if (!_wrapperParams) {
        _wrapperParams.emplace();
    }
    _ready = true;
    log("ready — set SelectedEnemy + tick TriggerSpawnSelected on the config");
}

// Tunables come first, so a trigger ticked together with a changed setting already acts on the new
// setting. Auto play takes precedence over free aim when both are on.
void EnemyTestController::Update()
{
    if (!_ready) {
        return;
    }
    syncTunables();
    handleTriggers();
    if (_autoPlay) {
        autoAim();
    } else if (_freeAim) {
        handleAimInput();
    }
}

// Triggers are handled in a fixed order, which shows when several are ticked in one frame: a spawn
// comes before the shot, a clear removes what was just spawned, and a skill reset undoes skills
// just added.
void EnemyTestController::handleTriggers()
{
    // Reads the flag and lowers it in one step, so one tick in the config gives one action and not
    // one per frame.
    const auto fired = [](bool& trigger) { return std::exchange(trigger, false); };
    if (fired(_cfg.TriggerSpawnSelected)) {
        scenarioSpawnSelected();
    }
    if (fired(_cfg.TriggerFireOne)) {
        shoot();
    }
    if (fired(_cfg.TriggerClearAll)) {
        clearAll();
    }
    if (fired(_cfg.TriggerFreeze2s)) {
        freezeAll();
    }
    if (fired(_cfg.TriggerScenarioPusher)) {
        scenarioPusher();
    }
    if (fired(_cfg.TriggerScenarioMerge)) {
        scenarioMerge();
    }
    if (fired(_cfg.TriggerScenarioSpawnerKill)) {
        scenarioSpawnerKill();
    }
    if (fired(_cfg.TriggerScenarioCaptain)) {
        // The scenarios that run over several frames are started in _cts, so hiding the scene ends
        // them midway.
        _cts.Start(scenarioCaptain());
    }
    if (fired(_cfg.TriggerScenarioLaser)) {
        _cts.Start(scenarioLaser());
    }
    if (fired(_cfg.TriggerScenarioShield)) {
        _cts.Start(scenarioShield());
    }
    if (fired(_cfg.TriggerScenarioDashing)) {
        _cts.Start(scenarioDashing());
    }
    if (fired(_cfg.TriggerAddSkill)) {
        addSelectedSkill(1);
    }
    if (fired(_cfg.TriggerAddSkillX5)) {
        addSelectedSkill(5);
    }
    if (fired(_cfg.TriggerResetSkills)) {
        resetSkills();
    }
}

// Sends the line to the engine log and keeps the newest 14 for the panel, dropping from the front:
// a fifteenth line pushes out the first.
void EnemyTestController::log(std::string line)
{
    engine::Log::Info("[EnemyTest] {}", line);
    _log.push_back(std::move(line));
    while (_log.size() > LogLines) {
        _log.pop_front();
    }
}

void EnemyTestController::pushStatus()
{
    SuppressAdsAndCheat();
    // Indexed by the enum's numeric value, so the names must stay in the enum's order. With at(),
    // a value beyond the array throws instead of reading past the end.
    constexpr std::array OriginNames{"FixedAbove", "Ring", "Side", "MouseClick"};
    constexpr std::array SideNames{"Left", "Right", "Top", "Bottom"};
    std::string origin = OriginNames.at(static_cast<std::size_t>(_origin));
    if (_origin == Origin::Side) {
        origin += std::string(" ") + SideNames.at(static_cast<std::size_t>(_side));
    }
    _cfg.StatusText = fmt::format("field: {} alive   time: {:.2f}x\norigin: {}\nHORDE: {}",
                                  _arena.Field().CountBlocks(), engine::Time::Scale(), origin, _hordeOn ? "ON" : "off");
    _cfg.EventLog.clear();
    // Walked backwards, so the panel shows the newest line on top although _log keeps it last.
    for (auto line = _log.rbegin(); line != _log.rend(); ++line) {
        _cfg.EventLog += "• " + *line + "\n";
    }
    refreshSkillTexts();
}

} // namespace devtools
