/*
 * Drives the parade editor through its ParadeTool: blocks are placed under the spawn points of a
 * ring, mirrored, saved to JSON and loaded again. Blocks are children of their spawn point, so a
 * block's local position is the offset that the file stores. The last test carries a saved level
 * on through the game's own loading and the arena's ring, to show that editor and game agree on
 * kinds and places. Tests that save by level name write into a copied resource folder, set as the
 * root before the scene opens.
 */
#include "devtools/parade/ParadeEditor.h"
#include "battle/Arena.h"
#include "battle/blocks/Block.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "data/tables/parade/ParadeEnemies.h"
#include "devtools/Tools.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "foundation/screens/SceneManager.h"
#include "platform/Files.h"
#include "platform/TemporaryFolder.h"
#include "support/GameBattleTest.h"

#include <fstream>

using devtools::ParadeEditor;
using devtools::parade::BlockType;
using devtools::parade::ParadeTool;
using engine::Object;
using engine::Vec2;

/// The editor's scene as the tool opens it, with no level.
class ParadeEditorTest : public GameTest {
protected:
    ParadeEditorTest()
    {
        // The editor writes into the resources, so it works on a copy of them.
        std::filesystem::copy(engine::Resources::Root(), Folder.Path() / "resources",
                              std::filesystem::copy_options::recursive);
        engine::Resources::SetRoot(Folder.Path() / "resources");
        devtools::RegisterToolScenes();
        foundation::SceneManager::Scene(ParadeEditor::Scene, true);
        // The scene opens over several frames, so the tool is polled for; the tests use Tool
        // without a check of their own.
        EXPECT_TRUE(WaitUntil([this] { return (Tool = engine::Scene::Find<ParadeTool>()) != nullptr; }));
        Frames(2);
    }

    // The id must be a point of the ring, as the result is dereferenced unchecked.
    Object& Point(int id) const { return *Tool->GetParentParade(id); }
    Object& Place(int id, Vec2 offset, BlockType type = BlockType::Sushi)
    {
        return Tool->AddBlock(type, Point(id), offset);
    }
    // Offsets come in child order, relative to the spawn point and not to the field.
    std::vector<Vec2> OffsetsAt(int id) const
    {
        std::vector<Vec2> offsets;
        for (const Object* block : Point(id).Children()) {
            offsets.push_back(block->LocalPosition());
        }
        return offsets;
    }

    ParadeTool* Tool = nullptr;
    platform::TemporaryFolder Folder;
};

TEST_F(ParadeEditorTest, AMirrorMovesAFormationAcrossTheRing)
{
    struct Case {
        int from;
        ParadeTool::Flip flip;
        int to;
    };
    // The horizontal pairs add up to 30 (0 and 30, 12 and 18), and 15 is its own mirror, as it
    // stands on the middle line. There the block stays with its point and just its offset changes
    // sign.
    for (const Case& flip : {Case{0, ParadeTool::Flip::Horizontal, 30}, Case{13, ParadeTool::Flip::Vertical, 36},
                             Case{15, ParadeTool::Flip::Horizontal, 15}, Case{12, ParadeTool::Flip::Horizontal, 18},
                             Case{5, ParadeTool::Flip::Vertical, 6}}) {
        // Blocks of the case before would otherwise be mirrored too and upset the count at the
        // target point.
        Tool->ClearMap();
        Place(flip.from, {-1.5f, 0.5f});
        Tool->SetFlip(flip.flip);
        ASSERT_EQ(Point(flip.to).Children().size(), 1U) << flip.from;
        const Vec2 moved = OffsetsAt(flip.to).front();
        // A horizontal flip negates x and keeps y, a vertical one the reverse: (-1.5, 0.5) becomes
        // (1.5, 0.5) or (-1.5, -0.5).
        const bool acrossX = flip.flip == ParadeTool::Flip::Horizontal;
        EXPECT_NEAR(moved.x, acrossX ? 1.5f : -1.5f, 1e-4f) << flip.from;
        EXPECT_NEAR(moved.y, acrossX ? 0.5f : -0.5f, 1e-4f) << flip.from;
    }
}

TEST_F(ParadeEditorTest, ALevelSurvivesSaveAndLoadUnchanged)
{
    Place(5, {0.0f, 0.0f}, BlockType::RiceBall_TopLeft);
    Place(5, {-2.2f, 0.53f}, BlockType::Sushi);
    // 2.239 has a third decimal on purpose: saving cuts it to 2.23, which is what the load must
    // bring back below.
    Place(24, {2.239f, -0.5f}, BlockType::Split);
    // Two by two blocks, hence the four children expected at point 14 after the load.
    Tool->SettingParade(BlockType::Absorb, &Point(14), 2, 2, 1.2f);
    const auto path = Folder.Path() / "Mine.json";
    Tool->SaveFileParade(path, true, 14.5f);
    const std::string saved = *platform::ReadFile(path);

    // A preview under way is put back to its start by a load.
    auto& preview = Point(24).Get<devtools::parade::ParentLine>();
    preview.Time = 2.0f;
    Frames(1);
    ASSERT_EQ(Tool->LoadFileParade(path), std::nullopt);
    Frames(1);
    EXPECT_EQ(preview.Time, 0.0f);
    EXPECT_EQ(OffsetsAt(24), std::vector<Vec2>{Vec2(2.23f, -0.5f)});
    EXPECT_EQ(Point(14).Children().size(), 4U);
    EXPECT_FLOAT_EQ(Tool->ParadeListLoaded.TimeWaitNextWave, 14.5f);
    Tool->SaveFileParade(path, true, 14.5f);
    // Equal text shows that loading and saving again cuts no coordinate a second time and keeps
    // the order of points and blocks.
    EXPECT_EQ(*platform::ReadFile(path), saved);
}

TEST_F(ParadeEditorTest, AFileThatCannotBeLoadedLeavesTheFormationAndSaysWhy)
{
    Place(3, {1.0f, 0.0f});
    const auto broken = Folder.Path() / "Broken.json";
    // The list entry is an empty object, so the text is valid JSON but no level.
    std::ofstream(broken) << R"({"TimeWaitNextWave": 3, "IsClearAllEnemies": false, "ListObjectParade": [{}]})";
    AllowError("Cannot load game data!");
    for (const auto& path : {broken, Folder.Path() / "Missing.json"}) {
        const std::optional<std::string> problem = Tool->LoadFileParade(path);
        ASSERT_TRUE(problem.has_value());
        // The message must name the file, and the block placed before must still stand: a failed
        // load may not clear the map first.
        EXPECT_NE(problem->find(path.filename().string()), std::string::npos) << *problem;
        EXPECT_EQ(Point(3).Children().size(), 1U);
    }
}

TEST_F(ParadeEditorTest, ASpawnPointThatIsNotOnTheRingIsReported)
{
    const auto path = Folder.Path() / "Far.json";
    std::ofstream(path) << R"({"TimeWaitNextWave": 3, "IsClearAllEnemies": false, "ListObjectParade": [
        {"IdPointSpawn": 40, "Blocks": [{"BlockType": 1, "Position": {"x": 0, "y": 0, "z": 0}},
                                        {"BlockType": 1, "Position": {"x": 1, "y": 0, "z": 0}}]}]})";
    AllowError("NULL!!! Can't find parent object!");
    // The load as a whole succeeds; each of the two blocks at point 40 is left out, logged and
    // counted by itself.
    EXPECT_EQ(Tool->LoadFileParade(path), std::nullopt);
    EXPECT_EQ(Logged("NULL!!! Can't find parent object!"), 2);
    EXPECT_EQ(Tool->LeftOutOnLoad, 2);
}

TEST_F(ParadeEditorTest, TheSuggestedPauseIsTheWalkFromTheFarthestBlockToTheField)
{
    EXPECT_FLOAT_EQ(Tool->SuggestTimeWaitNextWave(), 0.0f);
    // Spawn point 15 stands above the middle of the field, whose top edge is 11 units up; the nearer block, in the
    // trigger just outside the view, does not count.
    ASSERT_NEAR(Point(15).Position().x, 0.0f, 1e-4f);
    // Subtracting the point's own height puts the block at y = 17 on the field, 6 units above the
    // top edge. The expected 20 seconds thus stand for a walk of 0.3 units a second.
    Place(15, {0.0f, 17.0f - Point(15).Position().y});
    Place(15, {0.0f, 0.5f});
    Frames(1);
    EXPECT_NEAR(Tool->SuggestTimeWaitNextWave(), 20.0f, 0.01f);
    // A block already in sight needs no time to come in.
    Tool->ClearMap();
    Place(15, {0.0f, -4.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(Tool->SuggestTimeWaitNextWave(), 0.0f);
}

TEST_F(ParadeEditorTest, ASavedLevelIsWhatTheParadeVariantSpawns)
{
    auto& editor = *engine::Scene::Find<ParadeEditor>();
    ASSERT_TRUE(editor.Open("Pincer"));
    // Opening brings in what the level already holds, so the map is emptied before the blocks that
    // are compared later.
    Tool->ClearMap();
    Place(5, {0.0f, 0.0f}, BlockType::RiceBall_TopLeft);
    Place(5, {-2.2f, 0.0f}, BlockType::Sushi);
    Place(31, {0.0f, -1.2f}, BlockType::Teleport);
    ASSERT_TRUE(editor.Save());
    const engine::Json list = engine::Json::Parse(*platform::ReadFile(ParadeEditor::FileListPath()));
    EXPECT_EQ(list.At("fileNames").Items().front().AsString(), "Pincer");

    // The game's own loading of the parade variant, and the ring's own parade spawn.
    Await(G::DataService().InitGameModeParade());
    const auto& levels = G::DataService().ParadeEnemies();
    const auto level = std::ranges::find(levels, "Pincer", &data::ParadeEnemies::FileNameLevel);
    ASSERT_NE(level, levels.end());
    EXPECT_FLOAT_EQ(level->TimeWaitNextWave, 12.0f);
    auto& arena = Object::Create("Run").Add<battle::Arena>();
    Frames(1);
    arena.Ring().Init({});
    arena.Ring().SetPositionParade();
    std::vector<std::pair<int, Vec2>> spawned;
    for (const data::ListEnemiesInPoint& point : level->ListEnemiesInPoint) {
        for (const data::EnemyInfo& enemy : point.ListEnemiesInfo) {
            // The kind crosses over as a plain number, so the editor's BlockType and the game's
            // must number their kinds alike.
            battle::Block& block = arena.Ring().SpawnBlockParade(point.IdPoint, static_cast<data::BlockType>(enemy.Id),
                                                                 {enemy.PositionEnemy.PosX, enemy.PositionEnemy.PosY});
            // Taking the spawn point's position away turns the place on the field back into the
            // offset that was set in the editor.
            spawned.emplace_back(static_cast<int>(block.BlockType()),
                                 block.Position() - arena.Ring().SpawnPositionAt(point.IdPoint));
        }
    }
    // RiceBall_TopLeft is 5, Sushi 1 and Teleport 7. The order is that of the file, both blocks of
    // point 5 before the one at 31.
    const std::vector<std::pair<int, Vec2>> expected{{5, {0.0f, 0.0f}}, {1, {-2.2f, 0.0f}}, {7, {0.0f, -1.2f}}};
    ASSERT_EQ(spawned.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(spawned[i].first, expected[i].first);
        EXPECT_NEAR(spawned[i].second.x, expected[i].second.x, 1e-4f);
        EXPECT_NEAR(spawned[i].second.y, expected[i].second.y, 1e-4f);
    }
}
