/*
 * Runs the wave director on small wave lists written as JSON and checks when blocks come, how much
 * health they have and when a wave counts as over. The director asks the ring to spawn, the
 * fixture passes each new block on to the field, and the director reads from the field whether the
 * wave is cleared. Emptying the field is therefore how a test moves on to the next wave, and Won
 * turns true when the last one is done. The final test applies the same rules to the chapters that
 * ship with the game.
 */
#include "chapter/waves/WaveDirector.h"

#include "battle/health/Health.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "chapter/ChapterService.h"
#include "chapter/waves/BossBehavior.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/ScopeExit.h"
#include "engine/render/Picture.h"
#include "engine/render/Window.h"
#include "support/GameBattleTest.h"

#include <fmt/format.h>

using battle::Block;

namespace {

class WaveDirectorTest : public GameBattleTest {
protected:
    WaveDirectorTest()
    {
        Arena.Ring().Init({});
        Arena.Ring().SetActiveAll(false);
        // Without this the spawned blocks would never reach the field, and each wave would look
        // cleared.
        Arena.Ring().OnSpawnBlock.Subscribe(&Director, [this](Block& block) { Field.Add(block); });
        // Health is the base plus HpPerWave times the wave's place in the list, less 1. In the
        // first wave that is 2 + 3 - 1 = 4 for a block and 8 + 3 - 1 = 10 for a boss.
        Director.StartBlockHp = 2;
        Director.HpPerWave = 3;
        Director.BossBaseHp = 8;
    }

    static chapter::WaveConfig config(const std::string& waves)
    {
        return engine::FromJson<chapter::WaveConfig>(engine::Json::Parse("{\"waves\": [" + waves + "]}"));
    }

    // The config is kept in a member because the running coroutine goes on using it after this
    // call. Restart replaces the run of an earlier play.
    void play(const std::string& waves)
    {
        _config = config(waves);
        _run.Restart(run());
    }

    chapter::WaveDirector Director{Arena.Ring(), Field};
    bool Won = false;

private:
    engine::Task<> run() { Won = co_await Director.Run(_config); }

    chapter::WaveConfig _config;
    // Declared after the config and so destroyed before it, which ends the run while its waves
    // still exist.
    engine::TaskGroup _run;
};

TEST_F(WaveDirectorTest, PinsComeOnceBurstsRepeatAndAClearFieldCutsTheCooldown)
{
    // Of three pins the null is dropped, and the type is matched despite its spaces and capital.
    // Two pins and a first burst of four make 6, and two more bursts without pins make 14. The
    // pinned block has 4 times 2.5, or 10 health.
    play(R"({"block_types": ["onigiri"], "burst_count": 3, "cooldown": 20,
             "spawns": [{"type": " Onigiri ", "hp_mult": 2.5}, null, {"clock": 6}]}, {"nodes": 0})");
    EXPECT_EQ(Field.CountBlocks(), 2 + 4);
    EXPECT_EQ(Field.GetAllBlocks().front()->Health().Current(), 10);
    EXPECT_EQ(Field.GetAllBlocks().back()->Health().Current(), 4);
    Wait(0.45f);
    EXPECT_EQ(Field.CountBlocks(), 2 + 3 * 4);
    // An empty field shortens the cooldown of 20 seconds to about 3. The five paused seconds must
    // not count towards them: after 2.9 more the first wave still stands, and 0.3 later the run is
    // won.
    Field.RemoveAll();
    Director.SetPaused(true);
    Wait(5);
    Director.SetPaused(false);
    Wait(2.9f);
    EXPECT_EQ(Director.CurrentWave(), 1);
    Wait(0.3f);
    EXPECT_TRUE(Won);
}

TEST_F(WaveDirectorTest, ABossHoldsItsDistanceAndAnyRemovalEndsItsWaveAndItsPowers)
{
    play(R"({"harmony": "BOSS", "block_types": ["onigiri"], "scale": 2}, {"nodes": 1, "spawners_per_node": 1,
             "block_types": ["onigiri"]})");
    Block& boss = *Field.GetAllBlocks().front();
    EXPECT_EQ(boss.Health().Current(), 10);
    Field.SetActiveAll(true, battle::ActivePriority::Pause);
    // Long enough for a block that does not hold off to reach the centre. The boss must stay
    // between 2.2 and 4.8 from it.
    Wait(20);
    EXPECT_GT(engine::Length(boss.Position()), 2.2f);
    EXPECT_LT(engine::Length(boss.Position()), 4.8f);
    boss.Destroyer().DoDestroy();
    Frames(2);
    // The pool reuses the block at once for the second wave, so the reference stays good. What
    // made it a boss has to be gone, and it must come all the way in like any other.
    ASSERT_EQ(Field.GetAllBlocks(), std::vector{&boss}) << "The pool hands the same block out again";
    EXPECT_FALSE(boss.GetObject().Find<chapter::BossBehavior>());
    EXPECT_FALSE(boss.GetObject().FindChild("BossHealthBar"));
    EXPECT_TRUE(WaitUntil([&] { return engine::Length(boss.Position()) < 1; }));
}

TEST_F(WaveDirectorTest, ABossWithItsOwnMoverComesInAndHoldsOff)
{
    for (const char* kind : {"tako_nigiri", "zigzag_sushi"}) {
        // Doubled braces are how fmt writes a single one, and the kind goes into the remaining
        // pair.
        play(fmt::format(R"({{"harmony": "BOSS", "block_types": ["{}"]}})", kind));
        const Block& boss = *Field.GetAllBlocks().at(0);
        EXPECT_TRUE(WaitUntil([&] { return engine::Length(boss.Position()) < 6; })) << kind;
        Wait(30);
        EXPECT_GT(engine::Length(boss.Position()), 2.2f) << kind;
        Field.RemoveAll();
        Frames(2);
    }
}

TEST_F(WaveDirectorTest, ABossIsDrawnFromTheRastersPreloadedForIt)
{
    // The dummy driver lets a window open where there is no display. The guard takes the setting
    // back however the test ends.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const engine::ScopeExit restore([] { unsetenv("SDL_VIDEODRIVER"); });
    const std::string boss = R"({"harmony": "BOSS", "block_types": ["onigiri"], "scale": 2.2})";
    // The pass without preloading shows that a boss does cost a rescale while playing. Only then
    // does the other pass prove anything.
    for (const bool preloaded : {false, true}) {
        engine::Window window({.width = 108, .height = 192});
        if (preloaded) {
            chapter::WaveDirector::PreloadBosses(config(boss));
        }
        // One frame is drawn before the count is read, so that the scene's own rescales are not
        // put down to the boss.
        window.Draw();
        const int before = window.Stats().rescales;
        play(boss);
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            window.Draw();
        }
        EXPECT_EQ(window.Stats().rescales > before, !preloaded) << preloaded;
        Field.RemoveAll();
        Frames(2);
    }
}

TEST_F(WaveDirectorTest, WavesEndingInNineBringATreasureButABossWaveDoesNot)
{
    // Halves round to the even neighbour: 1.5 gives 2, and so does 2.5.
    Director.StartBlockHp = 1.5f;
    Director.HpPerWave = 1;
    // 19 ends in nine and brings the treasure. 90 only contains a nine, and 29 is a boss wave, so
    // the log must still hold one entry at the end.
    play(R"({"wave_id": 19, "nodes": 1, "spawners_per_node": 1, "block_types": ["onigiri"], "cooldown": 20},
             {"wave_id": 90, "nodes": 1, "spawners_per_node": 1, "block_types": ["onigiri"], "cooldown": 20},
             {"wave_id": 29, "harmony": "BOSS", "block_types": ["onigiri"]})");
    EXPECT_EQ(Logged("spawn treasure"), 1);
    for (const int wave : {1, 2}) {
        ASSERT_TRUE(WaitUntil([&] { return Director.CurrentWave() == wave && Field.CountBlocks() == 1; }));
        EXPECT_EQ(Field.GetAllBlocks().front()->Health().Current(), 2) << wave;
        Field.RemoveAll();
    }
    ASSERT_TRUE(WaitUntil([&] { return Director.CurrentWave() == 3 && Field.CountBlocks() == 1; }));
    Block& boss = *Field.GetAllBlocks().front();
    // The place in the list counts, not the wave_id: third wave, so 3 and not 29.
    EXPECT_EQ(boss.Health().Current(), 8 + 3 - 1);
    boss.Destroyer().DoDestroy();
    EXPECT_TRUE(WaitUntil([&] { return Won; }));
    EXPECT_EQ(Logged("spawn treasure"), 1);
}

TEST_F(WaveDirectorTest, AStrayIsCulledAndABadPositionSkipped)
{
    // The null group and position 38 are skipped, the latter with a log line, so only position 3
    // yields a block, after its delay of one second.
    play(R"({"fixed_spawner": [null, {"spawner_position": [38, 3], "delay": 1}]})");
    Wait(1.1f);
    ASSERT_EQ(Field.CountBlocks(), 1);
    EXPECT_EQ(Logged("position 38 out of range"), 1);
    // Far outside the field, where nothing would ever hit it. It has to be removed for the wave to
    // end, and the win follows about three seconds later.
    Field.GetAllBlocks().front()->GetObject().SetPosition({50, 0});
    Wait(2.5f);
    EXPECT_FALSE(Won);
    Wait(0.6f);
    EXPECT_TRUE(Won);
}

TEST_F(WaveDirectorTest, TheShippedChaptersNameOnlyWhatExists)
{
    for (const chapter::ChapterDef& chapter : G::ChapterService().Chapters()) {
        EXPECT_TRUE(engine::Picture::Find(chapter.IslandImg) && engine::Picture::Find(chapter.BackgroundImg));
        for (const chapter::WaveRecipe& wave : G::ChapterService().GetWaveConfig(chapter.Id).Waves) {
            // Collects every name that a wave can spawn from, wherever it is written, so that one
            // loop can check them all.
            std::vector<std::string> kinds = wave.BlockTypes;
            std::ranges::transform(wave.Spawns, std::back_inserter(kinds), &chapter::SpawnPin::Type);
            std::ranges::transform(wave.FixedSpawner, std::back_inserter(kinds), &chapter::FixedSpawnGroup::Type);
            if (wave.HasBoss()) {
                kinds.push_back(wave.Boss);
            }
            for (const chapter::FixedSpawnGroup& group : wave.FixedSpawner) {
                for (const int point : group.SpawnerPositions) {
                    // In play a bad position is only logged and skipped, which would quietly thin
                    // out a wave. Here it fails with the wave's label.
                    EXPECT_TRUE(point >= 0 && point < Arena.Ring().SpawnPointTotal()) << wave.Label << " " << point;
                }
            }
            for (const std::string& kind : kinds) {
                EXPECT_TRUE(kind == "onigiri_sankaku" || Block::TryTypeFromId(kind)) << kind;
            }
            // Wave numbers that are multiples of ten have to be boss waves: 20 without a boss
            // fails, 21 may be either.
            EXPECT_TRUE(wave.IsBoss() || wave.WaveId % 10 != 0) << wave.Label;
        }
    }
}

} // namespace
