/*
 * Stages enemies at set places, shoots or damages them and logs what to look for, so that a person
 * can watch one behaviour at a time. Scenarios without a pause finish within the call; the others
 * are coroutines that return a Task and wait between steps. A block may be gone after a wait, so
 * coroutines hold it as a Ref and test it with alive before they touch it again. The captain,
 * laser, shield and dashing scenarios also run through cycleAllAnims, which gets its animation
 * names from animPrefix.
 */
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/blocks/BlockAnimation.h"
#include "battle/blocks/BlockMove.h"
#include "battle/blocks/IBlockAnimPrefix.h"
#include "battle/enemies/BlockCombine.h"
#include "battle/enemies/BlockShield.h"
#include "battle/health/Health.h"
#include "devtools/enemies/EnemyTestController.h"
#include "engine/animation/Rig.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"

// The scripted scenarios of the enemy test. Each clears the field when it starts, so two started together interleave
// on one field. Their waits follow the time scale, and leaving the scene ends them at their wait.

namespace devtools {

using battle::Block;
using data::BlockType;
using engine::Ref;
using engine::Vec2;
using Origin = EnemyTestConfig::SpawnOrigin;

namespace {

/// Game milliseconds, so that the scenarios follow the time scale.
engine::Wait wait(int milliseconds)
{
    // The cast comes before the division, so 400 gives 0.4 seconds; dividing as integers would
    // give 0.
    return engine::Seconds(static_cast<float>(milliseconds) / 1000.0f);
}

// A rig without the animation keeps what it is playing. Callers can therefore try a name without
// knowing whether this kind of block has it.
void play(Block& block, const std::string& animation, bool loop)
{
    engine::Rig& rig = block.Rig();
    if (rig.HasAnimation(animation)) {
        rig.Play(animation, loop ? engine::Loop::Yes : engine::Loop::No);
    }
}

} // namespace

void EnemyTestController::scenarioSpawnSelected()
{
    // Logs the type of the block that came back, and nothing if none did.
    if (Block* block = spawnOne(_cfg.SelectedEnemy)) {
        log("spawn " + Label(block->BlockType()));
    }
}

// Surrounds one Uni with six still neighbours. It borrows the controller's own origin and movement
// settings for the spawn and puts them back before it returns. There is no wait in between, so no
// other scenario sees the borrowed values; adding one would break that.
void EnemyTestController::scenarioPusher()
{
    clearAll();
    const Origin origin = _origin;
    const bool canMove = _canMove;
    _origin = Origin::FixedAbove;
    _canMove = false;
    if (Block* uni = spawnOne(BlockType::Uni)) {
        const Vec2 centre = uni->Position();
        constexpr int Neighbours = 6;
        constexpr float Spacing = 0.35f;
        for (int i = 0; i < Neighbours; ++i) {
            const BlockType kind = i % 2 == 0 ? BlockType::Onigiri : BlockType::SalmonNigiri;
            // Steps of 60 degrees close the ring after six: neighbour 0 stands at (0.35, 0) from
            // the centre and neighbour 3 opposite it at (-0.35, 0).
            const Vec2 offset = engine::Rotated({Spacing, 0.0f}, 60.0f * static_cast<float>(i));
            placeEnemy(kind, centre + offset, false, _spawnHp);
        }
        log("pusher scenario: Uni + 6 neighbours");
    }
    // Outside the condition, so that the settings return even when the Uni could not be spawned.
    _origin = origin;
    _canMove = canMove;
}

void EnemyTestController::scenarioMerge()
{
    clearAll();
    // The position is only a placeholder. Both blocks are moved once it is certain that both
    // exist.
    Block* selected = placeEnemy(_cfg.SelectedEnemy, {}, false, _spawnHp);
    Block* onigiri = placeEnemy(BlockType::Onigiri, {}, false, _spawnHp);
    if (!selected || !onigiri) {
        log("merge scenario FAILED");
        return;
    }
    constexpr float Apart = 0.4f;
    // The pair ends up 0.8 apart, centred above the character. With the character at (0, -5) and a
    // distance of 6, the blocks stand at (-0.4, 1) and (0.4, 1).
    const Vec2 spot = characterPosition() + Vec2{0.0f, _spawnDist};
    selected->GetObject().SetPosition(spot - Vec2{Apart, 0.0f});
    onigiri->GetObject().SetPosition(spot + Vec2{Apart, 0.0f});
    // The merge itself is the point here.
    selected->SetCanMerged(true);
    onigiri->SetCanMerged(true);
    _arena.Combine().Init(characterPosition());
    _arena.Combine().CombineWithAnimation(*selected, *onigiri, false);
    log("merge: " + Label(_cfg.SelectedEnemy) + " + Onigiri");
}

void EnemyTestController::scenarioSpawnerKill()
{
    clearAll();
    const Origin origin = _origin;
    _origin = Origin::FixedAbove;
    Block* spawner = spawnOne(BlockType::SalmonEggNigiri);
    // Only the spawn needs the fixed origin, so it is put back at once and not held through the
    // delayed kill.
    _origin = origin;
    if (spawner) {
        // The method returns here, and the kill follows in a task of its own.
        _cts.Start(killAsync(*spawner));
    }
}

// Takes the Ref by value, so the coroutine keeps its own handle after the caller has returned.
engine::Task<> EnemyTestController::killAsync(Ref<Block> block)
{
    co_await wait(400);
    if (alive(block)) {
        // Damage equal to the health that is left, so the kill does not depend on the health it
        // was spawned with.
        block->Health().ApplyDamage(block->Health().Current());
        log("spawner killed → minions");
    }
}

// Shows the Captain twice: first walking beside an Onigiri from the same height, to compare size
// and speed, then alone and standing still, to take shots and play its animations.
engine::Task<> EnemyTestController::scenarioCaptain()
{
    clearAll();
    log("=== CAPTAIN: size x1.3, HP x1.5, speed x0.7 ===");
    placeEnemy(BlockType::CaptainSushi, {-3.0f, 6.5f}, true, _spawnHp);
    placeEnemy(BlockType::Onigiri, {3.0f, 6.5f}, true, _spawnHp);
    log("left Captain (big, slow) vs right Onigiri (small, faster)");
    co_await wait(2600);

    clearAll();
    const Ref<Block> tank = placeEnemy(BlockType::CaptainSushi, {0.0f, 4.0f}, false, _spawnHp);
    if (!tank) {
        co_return;
    }
    co_await wait(120);
    log(fmt::format("HP = {} (x1.5) — firing 5 shots (hit anim)...", hp(tank)));
    constexpr int Shots = 5;
    // Tests alive again after each wait, so the firing stops early if the tank dies.
    for (int shot = 0; shot < Shots && alive(tank); ++shot) {
        fireFrom({0.0f, 1.5f}, tank->Position());
        co_await wait(500);
    }
    log(fmt::format("still {} HP (tanky)", hp(tank)));
    co_await wait(600);
    const std::vector<std::string> suffixes{"idle", "hit", "freeze", "disappear"};
    co_await cycleAllAnims(tank, suffixes);
    if (alive(tank)) {
        tank->Health().ApplyDamage(tank->Health().Current());
        log("killed → disappear");
    }
}

// Puts dummies in the laser's row and column, and two off both, to show which of them a cross
// laser reaches.
engine::Task<> EnemyTestController::scenarioLaser()
{
    clearAll();
    log("=== LASER: each SURVIVED hit fires a cross laser (1 dmg to row + column) ===");
    constexpr int LaserHp = 30;
    // With the 1 damage per laser that the log states, 3 HP is used up by the three shots below.
    // The laser block itself has 30, as only a hit it survives fires.
    constexpr int DummyHp = 3;
    const Ref<Block> laser = placeEnemy(BlockType::LaserSushi, {0.0f, 4.0f}, false, LaserHp);
    if (!laser) {
        co_return;
    }
    // A copy, so the dummies and the shots keep the same centre whatever happens to the block
    // later.
    const Vec2 c = laser->Position();
    for (const Vec2& offset : {Vec2{-2.2f, 0.0f}, Vec2{-4.0f, 0.0f}, Vec2{2.2f, 0.0f}, Vec2{4.0f, 0.0f},
                               Vec2{0.0f, 2.2f}, Vec2{0.0f, 4.0f}}) {
        placeEnemy(BlockType::Onigiri, c + offset, false, DummyHp);
    }
    // Equal distances along both axes put these two on the diagonals, outside the laser's row and
    // column.
    for (const Vec2& offset : {Vec2{2.6f, 2.6f}, Vec2{-2.6f, 2.6f}}) {
        placeEnemy(BlockType::SalmonNigiri, c + offset, false, DummyHp);
    }
    log("row + column dummies (3 HP) + 2 off-axis (should survive)");
    co_await wait(900);
    constexpr int Shots = 3;
    for (int shot = 1; shot <= Shots && alive(laser); ++shot) {
        log(fmt::format("shot {} → cross laser", shot));
        // Fires from below and to the left. No dummy stands below the laser, so this side is open.
        fireFrom(c + Vec2{-1.2f, -3.0f}, c);
        co_await wait(950);
    }
    co_await wait(400);
    const std::vector<std::string> suffixes{"idle", "hit", "freeze", "disappear"};
    co_await cycleAllAnims(laser, suffixes);
    if (alive(laser)) {
        laser->Health().ApplyDamage(laser->Health().Current());
        log("killing blow does NOT fire laser → disappear");
    }
}

engine::Task<> EnemyTestController::scenarioShield()
{
    using Facing = battle::BlockShield::Facing;
    clearAll();
    log("=== SHIELD: blocks shuriken damage from the shielded side only ===");
    constexpr int ShieldHp = 20;
    const Ref<Block> blocked = placeEnemy(BlockType::ShieldSushi, {-2.5f, 4.0f}, false, ShieldHp);
    const Ref<Block> open = placeEnemy(BlockType::ShieldSushi, {2.5f, 4.0f}, false, ShieldHp);
    if (blocked) {
        // The shots come from y 1.5 towards blocks at y 4, so Down turns this shield to the shots,
        // while Up turns the other one away.
        setShieldSide(*blocked, static_cast<int>(Facing::Down));
    }
    if (open) {
        setShieldSide(*open, static_cast<int>(Facing::Up));
    }
    log("left = shield BOTTOM (blocks), right = shield TOP (open). Firing from below x6...");
    co_await wait(800);
    constexpr int Rounds = 6;
    for (int round = 0; round < Rounds; ++round) {
        if (alive(blocked)) {
            fireFrom({-2.5f, 1.5f}, blocked->Position());
        }
        if (alive(open)) {
            fireFrom({2.5f, 1.5f}, open->Position());
        }
        co_await wait(550);
    }
    // The words in brackets are fixed text; the numbers are the result to read.
    log(fmt::format("left HP = {} (unchanged) | right HP = {} (dropped)", hp(blocked), hp(open)));
    co_await wait(900);

    clearAll();
    log("3 variants: TOP / SIDE / BOTTOM");
    // Stays empty if the middle block could not be placed, and cycleAllAnims then returns at once.
    Ref<Block> side;
    for (const auto& [x, facing] : {std::pair{-4.0f, Facing::Up}, {0.0f, Facing::Right}, {4.0f, Facing::Down}}) {
        if (Block* shield = placeEnemy(BlockType::ShieldSushi, {x, 4.0f}, false, ShieldHp)) {
            setShieldSide(*shield, static_cast<int>(facing));
            if (facing == Facing::Right) {
                side = *shield;
            }
        }
    }
    co_await wait(1800);
    const std::vector<std::string> suffixes{"idle", "hit", "freeze", "disappear"};
    co_await cycleAllAnims(side, suffixes);
    clearAll();
}

engine::Task<> EnemyTestController::scenarioDashing()
{
    clearAll();
    log("=== DASHING RICEBALL: fast x1.5, HP x0.2 (dies fast), 4 dance variants ===");
    constexpr int RushHp = 5;
    for (const float x : {-2.5f, 0.0f, 2.5f}) {
        placeEnemy(BlockType::DashingRiceball, {x, 7.0f}, true, RushHp);
    }
    log("3 rushing MC — note the speed");
    co_await wait(2200);

    clearAll();
    const Ref<Block> single = placeEnemy(BlockType::DashingRiceball, {0.0f, 4.0f}, false, RushHp);
    // A failed placement skips only the shot; the dance part below still runs.
    if (single) {
        co_await wait(120);
        log(fmt::format("HP = {} (x0.2) → one shot...", hp(single)));
        fireFrom({0.0f, 1.5f}, single->Position());
    }
    co_await wait(1300);

    clearAll();
    log("4 dance variants");
    constexpr int DancerHp = 20;
    Ref<Block> fourth;
    int variant = 0;
    for (const float x : {-4.5f, -1.5f, 1.5f, 4.5f}) {
        // Counted before the placement is tested, so a number stays tied to its place: the dancer
        // at 1.5 plays "dancing_riceball3_idle" even if an earlier one is missing.
        ++variant;
        if (Block* dancer = placeEnemy(BlockType::DashingRiceball, {x, 4.0f}, false, DancerHp)) {
            play(*dancer, fmt::format("dancing_riceball{}_idle", variant), true);
            // Overwritten by each dancer, so it ends as the last one that was placed.
            fourth = *dancer;
        }
    }
    co_await wait(2200);
    const std::vector<std::string> suffixes{"idle", "hit", "disappear"};
    co_await cycleAllAnims(fourth, suffixes);
    clearAll();
}

// Turns the shield first and reads its animation prefix afterwards, so the idle that is played
// belongs to the new side. A block without a BlockShield is left alone.
void EnemyTestController::setShieldSide(Block& block, int facing)
{
    auto* shield = block.GetObject().Find<battle::BlockShield>();
    if (!shield) {
        return;
    }
    shield->DebugForceFacing(static_cast<battle::BlockShield::Facing>(facing));
    // The block's own animations take the new side too, so that a hit does not show the shield where it was.
    block.BlockAnimation().Init();
    play(block, shield->AnimPrefix() + "idle", true);
}

// Plays prefix plus suffix for each suffix, 1.1 seconds apiece, so four take 4.4 seconds. Both
// parameters are copies because the coroutine uses them after its waits.
engine::Task<> EnemyTestController::cycleAllAnims(Ref<Block> block, std::vector<std::string> suffixes)
{
    if (!alive(block)) {
        co_return;
    }
    const std::string prefix = animPrefix(*block);
    for (const std::string& suffix : suffixes) {
        if (!alive(block)) {
            break;
        }
        log("anim: " + prefix + suffix);
        // Only the idle loops; the others play once within their wait.
        play(*block, prefix + suffix, suffix == "idle");
        co_await wait(1100);
    }
    if (alive(block)) {
        // The list may end on "disappear", so a block that is still alive is put back to its idle.
        play(*block, prefix + "idle", true);
    }
}

// The first component that supplies a prefix decides; the block type is asked only when there is
// none. A prefix carries its own underscore, so "laser_sushi_" and "hit" join to
// "laser_sushi_hit". For other types the empty prefix leaves the bare suffix as the name.
std::string EnemyTestController::animPrefix(const Block& block)
{
    for (const auto& component : block.GetObject().Components()) {
        if (const auto* prefixed = dynamic_cast<const battle::IBlockAnimPrefix*>(component.get())) {
            return prefixed->AnimPrefix();
        }
    }
    switch (block.BlockType()) {
    case BlockType::LaserSushi:
        return "laser_sushi_";
    case BlockType::CaptainSushi:
        return "captain_sushi_";
    default:
        return "";
    }
}

} // namespace devtools
