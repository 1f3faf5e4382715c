/*
 * Runs the skill and enemy test scenes whole, as the tool opens them, and steers them as their
 * panels would. The skill scene is driven through its controller's methods. The enemy scene is
 * driven through the fields of EnemyTestConfig: a test sets a value or a trigger, then lets frames
 * pass so that the scene takes it in. Results are read from the log, the battle field or the gun.
 * Waits are chosen around delays of the scenes, so their lengths and order matter.
 */
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/enemies/BlockWrapper.h"
#include "battle/health/Health.h"
#include "chapter/LevelData.h"
#include "chapter/draft/SkillDef.h"
#include "devtools/Tools.h"
#include "devtools/enemies/EnemyTestConfig.h"
#include "devtools/enemies/EnemyTestController.h"
#include "devtools/panels/PanelHost.h"
#include "devtools/skills/SkillTestController.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigEntry.h"
#include "engine/core/Owner.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "foundation/screens/SceneManager.h"
#include "player/Gun.h"
#include "support/GameTest.h"

using devtools::EnemyTestConfig;
using devtools::EnemyTestController;
using devtools::SkillTestController;

/// One of the test scenes, opened as the tool opens it.
template <class Controller>
class SandboxTest : public GameTest {
protected:
    // The scene is found before it is ready, so both are polled for. The lambda stores the pointer
    // that the tests then use, and tests for null before it asks IsReady.
    SandboxTest()
    {
        devtools::RegisterToolScenes();
        foundation::SceneManager::Scene(Controller::Scene, true);
        EXPECT_TRUE(WaitUntil([this] {
            Scene = engine::Scene::Find<Controller>();
            return Scene && Scene->IsReady();
        }));
    }

    Controller* Scene = nullptr;
};

using SkillTest = SandboxTest<SkillTestController>;
using EnemyTest = SandboxTest<EnemyTestController>;

TEST_F(SkillTest, TheShownRateIsTheGunsRateWhateverTheTimeScale)
{
    const float rate = engine::Scene::Find<player::Gun>()->FireRate();
    for (const float scale : {0.5f, 1.0f, 2.0f}) {
        // Empties the shot window, so that the rate is worked out from shots fired at the new
        // scale alone.
        Scene->ResetRun();
        engine::Time::SetScale(scale);
        ASSERT_TRUE(WaitUntil([&] { return Scene->RecordedShots() == SkillTestController::ShotWindowSize; }));
        ASSERT_TRUE(Scene->ShotsPerSecond().has_value());
        // The expected rate is the same at each scale, so shots must be timed in game time: in
        // real time, scale 2 would show about double.
        EXPECT_NEAR(*Scene->ShotsPerSecond(), rate, rate * 0.15f) << scale;
    }
}

TEST_F(SkillTest, EverySkillCanBePickedUpToItsLimitAndPlaysAgainstTheDummies)
{
    for (const chapter::SkillDef& def : chapter::LevelData::Skills().Skills) {
        Scene->Pick(def, 5);
        // Asking for five picks stops at the skill's own limit: with a MaxPicks of 3, TimesPicked
        // is 3.
        EXPECT_EQ(Scene->Skills().TimesPicked(def), std::min(5, def.MaxPicks)) << def.Id;
        Frames(20);
    }
    Wait(3.0f);
    Scene->ResetRun();
    // Counted before the shurikens still in flight can fell a dummy.
    EXPECT_EQ(Scene->Dummies().size(), 4U);
    Frames(2);
    EXPECT_EQ(Scene->RecordedShots(), 0);
}

TEST_F(SkillTest, AFelledDummyBringsANewFormationOnceAMomentLater)
{
    // With the gun silent, dummies fall just when the test deals the damage, which the timing
    // below depends on.
    Scene->SetAutoFire(false);
    const std::vector<battle::Block*> first = Scene->Dummies();
    ASSERT_EQ(first.size(), 4U);
    // A Ref can be asked later whether its block is still live; the raw pointers in first must not
    // be used once the formation is replaced.
    const engine::Ref<battle::Block> survivor = *first.back();
    // A second death while the new formation is on its way brings no other one.
    first[0]->Health().ApplyDamage(first[0]->Health().Current());
    Wait(0.3f);
    first[1]->Health().ApplyDamage(first[1]->Health().Current());
    Wait(0.2f);
    // Half a second after the first death the two untouched dummies still stand. The new formation
    // comes between this point and the check 0.3 seconds later.
    EXPECT_EQ(Scene->Dummies().size(), 2U);
    Wait(0.3f);
    std::vector<engine::Ref<battle::Block>> second;
    for (battle::Block* dummy : Scene->Dummies()) {
        second.emplace_back(*dummy);
    }
    ASSERT_EQ(second.size(), 4U);
    EXPECT_FALSE(survivor.Live()) << "the whole formation is replaced";
    // Long enough for a formation set off by the second death to arrive, which would replace these
    // four.
    Wait(1.0f);
    for (const engine::Ref<battle::Block>& dummy : second) {
        EXPECT_TRUE(dummy.Live());
    }
}

TEST_F(EnemyTest, EveryKindSpawnsByItselfAndEveryScenarioPlaysToItsEnd)
{
    auto& config = *engine::Scene::Find<EnemyTestConfig>();
    // Goes by number, so a kind added to the enumeration is covered without a change here.
    for (int kind = 0; kind < static_cast<int>(data::BlockTypeCount); ++kind) {
        config.SelectedEnemy = static_cast<data::BlockType>(kind);
        config.TriggerSpawnSelected = true;
        const std::string line = "spawn " + EnemyTestController::Label(config.SelectedEnemy);
        ASSERT_TRUE(WaitUntil([&] { return Logged(line) > 0; }, 2.0f)) << line;
        Frames(10);
        // The field is emptied between kinds, and the frame lets the scene act on the trigger
        // before the next spawn is asked for.
        config.TriggerClearAll = true;
        Frames(1);
    }
    // Pointers to members let one loop set each trigger. The text is a line that the scenario logs
    // at its end.
    const std::vector<std::pair<bool EnemyTestConfig::*, std::string>> scenarios{
        {&EnemyTestConfig::TriggerScenarioPusher, "pusher scenario: Uni + 6 neighbours"},
        {&EnemyTestConfig::TriggerScenarioMerge, "merge: "},
        {&EnemyTestConfig::TriggerScenarioSpawnerKill, "spawner killed → minions"},
        {&EnemyTestConfig::TriggerScenarioCaptain, "killed → disappear"},
        {&EnemyTestConfig::TriggerScenarioLaser, "killing blow does NOT fire laser → disappear"},
        {&EnemyTestConfig::TriggerScenarioShield, "anim: shield_sushi"},
        {&EnemyTestConfig::TriggerScenarioDashing, "anim: "},
    };
    config.AutoFire = false;
    for (const auto& [trigger, last] : scenarios) {
        // Counted beforehand because a line as short as "anim: " may already be in the log from an
        // earlier scenario, and would then pass at once.
        const int before = Logged(last);
        config.*trigger = true;
        EXPECT_TRUE(WaitUntil([&] { return Logged(last) > before; }, 20.0f)) << last;
    }
}

TEST_F(EnemyTest, TheLogKeepsItsNewestLinesAndTheHordeFillsTheFieldToItsCap)
{
    auto& config = *engine::Scene::Find<EnemyTestConfig>();
    config.HordeCount = 5;
    // With no pause between waves of five, a second is ample to reach the cap; 12 is no multiple
    // of 5, so the last wave must be cut short.
    config.HordeInterval = 0.0f;
    config.HordeMaxAlive = 12;
    config.HordeOn = true;
    Wait(1.0f);
    EXPECT_EQ(Logged("HORDE on"), 1);
    const int onField = engine::Scene::Find<battle::Arena>()->Field().CountBlocks();
    EXPECT_GT(onField, 0);
    EXPECT_LE(onField, 12);
    EXPECT_LE(Scene->Log().size(), EnemyTestController::LogLines);
    for (int spawn = 0; spawn < 20; ++spawn) {
        config.TriggerFireOne = true;
        Frames(1);
    }
    config.HordeOn = false;
    Wait(0.3f);
    EXPECT_EQ(Scene->Log().back(), "HORDE off");
    EXPECT_LE(Scene->Log().size(), EnemyTestController::LogLines);
    // The config's EventLog carries the same entries as text, each with a bullet in front.
    EXPECT_NE(config.EventLog.find("• HORDE off"), std::string::npos);
}

TEST_F(EnemyTest, TheHordeDrawsEveryKindFromEverySide)
{
    auto& config = *engine::Scene::Find<EnemyTestConfig>();
    config.AutoFire = false;
    // A single wave of 200, with the cap raised to match, gives enough draws for each kind and
    // side to turn up.
    config.HordeCount = 200;
    config.HordeMaxAlive = 200;
    // The scene takes the counts in before it starts the horde.
    Frames(1);
    config.HordeOn = true;
    Frames(2);
    std::set<data::BlockType> kinds;
    std::set<std::string> sides;
    for (const battle::Block* block : engine::Scene::Find<battle::Arena>()->Field().GetAllBlocks()) {
        kinds.insert(block->BlockType());
        // The ring's sides stand at x = ±7.5 and y = ±12.5.
        const engine::Vec2 at = block->Position();
        // Dividing by the half width and half height tells which side is nearer: (7.5, 5) gives 1
        // against 0.4 and counts as right, (3, 12.5) gives 0.4 against 1 and counts as top.
        if (std::abs(at.x) / 7.5f > std::abs(at.y) / 12.5f) {
            sides.insert(at.x < 0.0f ? "left" : "right");
        } else {
            sides.insert(at.y < 0.0f ? "bottom" : "top");
        }
    }
    const auto& types = EnemyTestController::HordeTypes();
    // Comparing sets for equality catches a kind that is missing as well as one that the horde
    // should not draw.
    EXPECT_EQ(kinds, std::set<data::BlockType>(types.begin(), types.end()));
    EXPECT_EQ(sides, (std::set<std::string>{"bottom", "left", "right", "top"}));
}

TEST_F(EnemyTest, AMergeLogsTheKindThatItMakes)
{
    auto& config = *engine::Scene::Find<EnemyTestConfig>();
    config.AutoFire = false;
    // Two plain riceballs make a salmon.
    config.SelectedEnemy = data::BlockType::Onigiri;
    config.TriggerScenarioMerge = true;
    EXPECT_TRUE(WaitUntil([&] { return Logged("merged → Salmon (mover)") == 1; }, 2.0f));
    // The log must name the result of the merge, not the kind that went into it.
    EXPECT_EQ(Logged("merged → Onigiri"), 0);
}

TEST_F(EnemyTest, AShieldTurnedByTheShieldScenarioShowsItsNewSideWhenHit)
{
    auto& config = *engine::Scene::Find<EnemyTestConfig>();
    config.AutoFire = false;
    config.TriggerScenarioShield = true;
    // The scenario's shots have hit the open shield by the time it reports.
    ASSERT_TRUE(WaitUntil([&] { return Logged("(dropped)") == 1; }, 10.0f));
    std::vector<std::string> shown;
    for (const battle::Block* block : engine::Scene::Find<battle::Arena>()->Field().GetAllBlocks()) {
        const engine::RigEntry* entry = block->Rig().Current();
        // A block that plays nothing adds an empty name, which fails the prefix check below
        // instead of being passed over.
        shown.push_back(entry ? entry->Name() : "");
    }
    // Turned down and up: shield_sushi2_ and shield_sushi3_, never the side shield.
    ASSERT_EQ(shown.size(), 2U);
    for (const std::string& name : shown) {
        EXPECT_TRUE(name.starts_with("shield_sushi2_") || name.starts_with("shield_sushi3_")) << name;
    }
}

TEST_F(EnemyTest, ATamagoSetDownAboveTheCharacterSplitsAtItsShareOfTheWalk)
{
    auto& config = *engine::Scene::Find<EnemyTestConfig>();
    config.AutoFire = false;
    // The split is due after a tenth of the walk, well within the five seconds; one block becoming
    // two is what shows it.
    config.SplitDistPct = 0.1f;
    config.SelectedEnemy = data::BlockType::Tamago;
    config.TriggerSpawnSelected = true;
    const battle::BattleField& field = engine::Scene::Find<battle::Arena>()->Field();
    EXPECT_TRUE(WaitUntil([&] { return field.CountBlocks() == 2; }, 5.0f));
}

TEST_F(EnemyTest, TheGunFiresAtTheTunedRate)
{
    auto& config = *engine::Scene::Find<EnemyTestConfig>();
    auto& gun = *engine::Scene::Find<player::Gun>();
    const engine::Owner counter;
    int shots = 0;
    gun.Shoot.Subscribe(&counter, [&] { ++shots; });
    for (const float rate : {2.0f, 10.0f}) {
        config.FireRate = rate;
        // Shots still timed by the old rate fall into this half second, and the counter is set to
        // zero after it.
        Wait(0.5f);
        shots = 0;
        Wait(2.0f);
        // Two seconds give about 4 shots at the lower rate and 20 at the higher, so with a margin
        // of 2 a gun stuck at either rate fails.
        EXPECT_NEAR(shots, rate * 2.0f, 2.0f) << rate;
    }
}

TEST_F(EnemyTest, DeathsCloseTogetherRespawnTheSelectedKindOnce)
{
    auto& config = *engine::Scene::Find<EnemyTestConfig>();
    config.AutoFire = false;
    // A Tamago splits on its walk, so it is kept standing; otherwise the counts below would change
    // without a death.
    config.CanMove = false;
    config.AutoRespawn = true;
    config.SelectedEnemy = data::BlockType::Tamago;
    config.Origin = EnemyTestConfig::SpawnOrigin::Ring;
    for (const int point : {3, 20}) {
        config.RingIndex = point;
        config.TriggerSpawnSelected = true;
        Frames(2);
    }
    const battle::BattleField& field = engine::Scene::Find<battle::Arena>()->Field();
    ASSERT_EQ(field.CountBlocks(), 2);
    const std::vector<battle::Block*> spawned = field.GetAllBlocks();
    spawned[0]->Health().ApplyDamage(spawned[0]->Health().Current());
    Wait(0.3f);
    spawned[1]->Health().ApplyDamage(spawned[1]->Health().Current());
    Wait(0.2f);
    // Half a second after the first death nothing has respawned yet, so both deaths fall within
    // one delay.
    EXPECT_EQ(field.CountBlocks(), 0);
    Wait(1.0f);
    // A respawn for each death would leave two blocks here.
    ASSERT_EQ(field.CountBlocks(), 1);
    EXPECT_EQ(field.GetAllBlocks().front()->BlockType(), data::BlockType::Tamago);
}

TEST_F(EnemyTest, OnlyTheSpawnsMadeWhileWrappingAreWrapped)
{
    auto& config = *engine::Scene::Find<EnemyTestConfig>();
    config.AutoFire = false;
    // Sets the flag afresh for each spawn and waits two frames, so that a spawn is done before the
    // flag can change again.
    const auto spawn = [&](bool wrapped) {
        config.WrapNextSpawn = wrapped;
        config.TriggerSpawnSelected = true;
        Frames(2);
    };
    spawn(true);
    spawn(true);
    // The two wrapped blocks go before the plain ones come, so a plain spawn that took over an old
    // block with its wrapping still on would be counted.
    config.TriggerClearAll = true;
    Frames(2);
    for (int i = 0; i < 4; ++i) {
        spawn(false);
    }
    spawn(true);
    int wrapped = 0;
    for (const battle::Block* block : engine::Scene::Find<battle::Arena>()->Field().GetAllBlocks()) {
        const auto* wrapper = block->GetObject().Find<battle::BlockWrapper>();
        // Having the component is not enough: a BlockWrapper without Params counts as not wrapped.
        wrapped += wrapper && wrapper->Params() ? 1 : 0;
    }
    EXPECT_EQ(wrapped, 1);
}

TEST_F(EnemyTest, APressOnAPanelIsKeptFromTheGameAndOneOnTheFieldIsNot)
{
    using engine::DeviceEvent;
    devtools::PanelHost& panels = devtools::PanelHost::Get();
    // The view is 1600 by 900, so x = 200 and x = 1400 fall on the panels at the left and right,
    // and (800, 450) is the middle of the field.
    panels.Attach([] { return engine::Vec2{1600.0f, 900.0f}; });
    const auto press = [&](engine::Vec2 at) {
        // The move and two frames come first, so the panels know where the pointer is before the
        // press.
        panels.Feed({.kind = DeviceEvent::Kind::Move, .position = at});
        Frames(2);
        const bool kept = panels.Feed({.kind = DeviceEvent::Kind::Press, .position = at});
        const bool releaseKept = panels.Feed({.kind = DeviceEvent::Kind::Release, .position = at});
        // Press and release must go to the same side, or the game would see a button go down that
        // never comes up, or the reverse.
        EXPECT_EQ(kept, releaseKept);
        Frames(2);
        return kept;
    };
    EXPECT_TRUE(press({200.0f, 300.0f}));
    EXPECT_TRUE(press({1400.0f, 300.0f}));
    EXPECT_FALSE(press({800.0f, 450.0f}));
    EXPECT_GT(panels.Overlay().Batches().size(), 0U);
}

TEST_F(SkillTest, APressThatJumpsBetweenAPanelAndTheFieldGoesWhereItLands)
{
    using engine::DeviceEvent;
    devtools::PanelHost& panels = devtools::PanelHost::Get();
    panels.Attach([] { return engine::Vec2{1600.0f, 900.0f}; });
    const engine::Vec2 panel{200.0f, 300.0f};
    const engine::Vec2 field{800.0f, 450.0f};
    // Both directions are tried. After two frames at the starting place, an answer based on the
    // last frame would be the opposite of the expected one each time.
    for (const auto& [from, to] : {std::pair{panel, field}, std::pair{field, panel}}) {
        panels.Feed({.kind = DeviceEvent::Kind::Move, .position = from});
        Frames(2);
        // The pointer moves and presses before a frame has seen where it went.
        panels.Feed({.kind = DeviceEvent::Kind::Move, .position = to});
        const bool kept = panels.Feed({.kind = DeviceEvent::Kind::Press, .position = to});
        EXPECT_EQ(kept, to == panel) << to.x;
        EXPECT_EQ(panels.Feed({.kind = DeviceEvent::Kind::Release, .position = to}), kept);
        Frames(2);
    }
}
