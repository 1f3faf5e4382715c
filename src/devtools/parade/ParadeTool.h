#pragma once

#include "devtools/parade/ParadeFile.h"
#include "devtools/parade/ParadePreview.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace engine {
class Object;
}

namespace devtools::parade {

/// The parade level editor's operations on the scene: the 38 spawn points of the ring, and the blocks placed below
/// them. It saves and loads levels, fills a spawn point with a grid, mirrors formations across the ring and suggests
/// the pause before the next wave.
class ParadeTool final : public engine::Component {
public:
    enum class Flip { None = 0, Horizontal = 1, Vertical = 2 };
    enum class FlipDirection { None = 0, Left = 1, Right = 2, Top1 = 3, Top2 = 4, Bot1 = 5, Bot2 = 6 };

    /// Makes a block of the kind below the parent; the editor scene says what one looks like.
    using BlockMaker = std::function<engine::Object&(BlockType type, engine::Object& parent)>;

    /// The spawn points in the order of their numbers.
    ParadeTool(std::vector<engine::Object*> spawnPoints, BlockMaker makeBlock);

    std::vector<int> LeftParent{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    std::vector<int> RightParent{30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19};
    std::vector<int> Top1Parent{13, 15, 17};
    std::vector<int> Top2Parent{12, 14, 16, 18};
    std::vector<int> Bot1Parent{36, 34, 32};
    std::vector<int> Bot2Parent{37, 35, 33, 31};
    /// The records of the last save, and the header of the last load.
    std::vector<ObjectParade> listObject;
    ParadeList ParadeListLoaded;
    /// The blocks of the last load that were left out, for a kind or a spawn point that there is not.
    int LeftOutOnLoad = 0;

    /// What the scene holds, as a level. Coordinates are cut to hundredths, as saving does.
    ParadeList Collect();
    /// Throws `FileError` and leaves the file as it was when it cannot be written.
    void SaveFileParade(const std::filesystem::path& path, bool isClearAllEnemies, float timeWaitNextWave);
    /// Reads and checks the whole file before it clears the scene. Returns what is wrong with it, or nothing.
    std::optional<std::string> LoadFileParade(const std::filesystem::path& filePath);
    /// Puts a level on the scene in place of what it holds, with the preview clocks back at the start.
    void Place(const ParadeList& level);
    void ClearMap();
    /// Replaces the blocks of the spawn point by a grid of the kind, rows outermost.
    void SettingParade(BlockType blockType, engine::Object* parent, int totalRow, int totalCol, float Distance);
    void SetFlip(Flip flip);
    float SuggestTimeWaitNextWave() const;

    std::vector<ParentLine*> GetAllParentLine() const;
    engine::Object* GetParentParade(int id) const;
    static int GetIdSpawnerPoint(const engine::Object& spawnPoint);
    FlipDirection GetDirectionOfParent(int id) const;
    int GetIdParentFlip(int idParent, Flip flip) const;
    const std::vector<engine::Object*>& SpawnPoints() const { return _spawnPoints; }
    engine::Object& AddBlock(BlockType type, engine::Object& spawnPoint, engine::Vec2 relative);

private:
    const std::vector<int>& listOf(FlipDirection direction) const;

    std::vector<engine::Object*> _spawnPoints;
    BlockMaker _makeBlock;
};

/// The list of level files, written from a level folder to the file that the game reads at start-up.
class GetAllFilesInFolder {
public:
    static std::vector<std::string> GetAllFilePathParadeLevel(const std::filesystem::path& levelFolder,
                                                              const std::filesystem::path& listFile);
};

} // namespace devtools::parade
