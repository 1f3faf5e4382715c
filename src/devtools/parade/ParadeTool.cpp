/*
 * Edits a level as a tree of scene objects: the blocks are children of the spawn points, and
 * saving reads that tree while loading rebuilds it. A save goes from `Collect` through `Write` to
 * `WriteAtomically`. A load goes from `Read` through `Place` to `AddBlock`, which leaves the
 * making of a block to the maker given to the constructor. Spawn points are looked up by the
 * number in their `IdPointSpawn`, and the six lists of numbers tell `SetFlip` which point mirrors
 * which.
 */
#include "devtools/parade/ParadeTool.h"

#include "battle/Layers.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "platform/Files.h"

namespace devtools::parade {

using engine::Object;
using engine::Vec2;

namespace {

constexpr float NearOrigin = 1e-5f;
/// Units a second at which a parade walks in, for the suggested pause.
constexpr float ParadeSpeed = 0.3f;
constexpr float LongestCast = 1000.0f;

} // namespace

ParadeTool::ParadeTool(std::vector<Object*> spawnPoints, BlockMaker makeBlock)
    : _spawnPoints(std::move(spawnPoints)), _makeBlock(std::move(makeBlock))
{
}

Object& ParadeTool::AddBlock(BlockType type, Object& spawnPoint, Vec2 relative)
{
    Object& block = _makeBlock(type, spawnPoint);
    // Set after the maker returns, so this position replaces whatever the maker gave the block.
    block.SetLocalPosition(relative);
    return block;
}

ParadeList ParadeTool::Collect()
{
    ParadeList level;
    for (Object* spawnPoint : _spawnPoints) {
        // An empty spawn point gets no record, so an empty scene gives an empty list.
        if (spawnPoint->Children().empty()) {
            continue;
        }
        ObjectParade& parade = level.ListObjectParade.emplace_back();
        parade.IdPointSpawn = GetIdSpawnerPoint(*spawnPoint);
        for (const Object* child : spawnPoint->Children()) {
            const auto* kind = child->Find<BlockTypeSet>();
            const Vec2 at = child->LocalPosition();
            // A child without a `BlockTypeSet` is recorded as kind 0. The offset is local to the
            // spawn point, and the cut goes towards zero on both sides: -1.239 becomes -1.23.
            parade.Blocks.push_back({kind ? static_cast<int>(kind->Type) : 0,
                                     {static_cast<float>(TruncateToHundredths(at.x)),
                                      static_cast<float>(TruncateToHundredths(at.y)), 0.0f}});
        }
    }
    return level;
}

void ParadeTool::SaveFileParade(const std::filesystem::path& path, bool isClearAllEnemies, float timeWaitNextWave)
{
    ParadeList level = Collect();
    listObject = level.ListObjectParade;
    level.IsClearAllEnemies = isClearAllEnemies;
    level.TimeWaitNextWave = timeWaitNextWave;
    WriteAtomically(path, Write(level));
}

std::optional<std::string> ParadeTool::LoadFileParade(const std::filesystem::path& filePath)
{
    // Filled before the scene is touched, so that an error returns while the old blocks still
    // stand.
    ParadeList level;
    try {
        level = Read(filePath);
    } catch (const std::exception& error) {
        const std::string reason = fmt::format("Cannot load game data! {}", error.what());
        engine::Log::Error("{}", reason);
        return reason;
    }
    Place(level);
    return std::nullopt;
}

void ParadeTool::Place(const ParadeList& level)
{
    ClearMap();
    for (Object* spawnPoint : _spawnPoints) {
        auto& line = spawnPoint->Get<ParentLine>();
        line.Time = 0.0f;
        // The map is empty by now, so this moves no block. It brings the remembered time to 0 as
        // well, and the next `Update` finds no change to apply to the new blocks.
        line.GenerateNewPosition();
    }
    // Keeps the header without the records, since the blocks themselves go into the scene.
    ParadeListLoaded = {level.TimeWaitNextWave, level.IsClearAllEnemies, {}};
    LeftOutOnLoad = 0;
    for (const ObjectParade& parade : level.ListObjectParade) {
        for (const Block& block : parade.Blocks) {
            // Checked before the cast to `BlockType`: 0 to 10 pass, while -1 or 11 is logged,
            // counted and skipped.
            if (block.BlockType < 0 || block.BlockType >= BlockTypeCount) {
                engine::Log::Error("null");
                ++LeftOutOnLoad;
                continue;
            }
            // A block with no spawn point would be left out of the next save: it is left out now, where the log
            // says why.
            Object* parent = GetParentParade(parade.IdPointSpawn);
            if (!parent) {
                ++LeftOutOnLoad;
                continue;
            }
            AddBlock(static_cast<BlockType>(block.BlockType), *parent, {block.Position.x, block.Position.y});
        }
    }
}

void ParadeTool::ClearMap()
{
    for (Object* spawnPoint : _spawnPoints) {
        DestroyChildren(*spawnPoint);
    }
}

void ParadeTool::SettingParade(BlockType blockType, Object* parent, int totalRow, int totalCol, float Distance)
{
    if (!parent) {
        engine::Log::Error("Parent Null!");
        return;
    }
    DestroyChildren(*parent);
    for (int i = 0; i < totalRow; ++i) {
        for (int j = 0; j < totalCol; ++j) {
            // Rows run along x and columns along y, from the spawn point itself: 2 rows and 3
            // columns at 0.5 give x of 0 and 0.5, and y of 0, 0.5 and 1. A count of 0 leaves the
            // spawn point empty.
            AddBlock(blockType, *parent, {static_cast<float>(i) * Distance, static_cast<float>(j) * Distance});
        }
    }
}

void ParadeTool::SetFlip(Flip flip)
{
    std::vector<int> handled;
    for (Object* spawnPoint : _spawnPoints) {
        const int id = GetIdSpawnerPoint(*spawnPoint);
        if (spawnPoint->Children().empty() || std::ranges::count(handled, id) > 0) {
            continue;
        }
        const int target = GetIdParentFlip(id, flip);
        Object* targetPoint = GetParentParade(target);
        if (!targetPoint) {
            continue;
        }
        // The loop may still come to the target: after blocks went from 0 to 30, a visit to 30
        // would send them back.
        handled.push_back(target);
        const Vec2 targetAt = targetPoint->Position();
        // A copy, since the children are given a new parent inside the loop. A point can be its
        // own mirror, as 15 is in a horizontal flip, and its blocks then change sides below it.
        const std::vector<Object*> children = spawnPoint->Children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            // Read before the parent changes and set again after, so the result does not depend on
            // how `SetParent` treats the position.
            const Vec2 relative = (*child)->LocalPosition();
            (*child)->SetParent(targetPoint);
            (*child)->SetLocalPosition(relative);
            Vec2 at = (*child)->Position();
            if (flip == Flip::Vertical) {
                const float gap = std::abs(targetAt.y - at.y);
                // Puts the block on the other side of the target. With the target at y 5 and an
                // offset of 1, in a parent without scale or rotation, the block stands at 6, the
                // gap is 1 and it ends at 4.
                at.y = relative.y < 0.0f ? targetAt.y + gap : targetAt.y - gap;
            } else {
                const float gap = std::abs(targetAt.x - at.x);
                at.x = relative.x < 0.0f ? targetAt.x + gap : targetAt.x - gap;
            }
            (*child)->SetPosition(at);
        }
    }
}

float ParadeTool::SuggestTimeWaitNextWave() const
{
    const Object* farthest = nullptr;
    float distance = 0.0f;
    for (const Object* spawnPoint : _spawnPoints) {
        for (const Object* child : spawnPoint->Children()) {
            // Measured from the world's origin, not from the spawn point. On a tie the block found
            // first stays.
            const float away = engine::Length(child->Position());
            if (!farthest || away > distance) {
                farthest = child;
                distance = away;
            }
        }
    }
    // Without blocks, or with the farthest one on the origin, there is no direction to cast in.
    if (!farthest || distance <= NearOrigin) {
        return 0.0f;
    }
    // The ray looks for the field itself, the area in which blocks are in sight and can be hurt. The triggers just
    // outside the view lie across the spawn points, and a ray that starts inside one meets it at once.
    const Vec2 from = farthest->Position();
    // With a radius of 0 the circle is a ray, here from the farthest block towards the origin.
    const std::optional<engine::CastHit> hit = engine::CircleCast(from, 0.0f, -engine::Normalized(from), LongestCast,
                                                                  engine::MaskOf(battle::PhysicsLayer::Default));
    if (!hit) {
        return 0.0f;
    }
    // Distance over speed gives seconds: a hit 3 units away suggests a pause of 10.
    return hit->distance / ParadeSpeed;
}

std::vector<ParentLine*> ParadeTool::GetAllParentLine() const
{
    std::vector<ParentLine*> lines;
    for (Object* spawnPoint : _spawnPoints) {
        if (!spawnPoint->Children().empty()) {
            lines.push_back(&spawnPoint->Get<ParentLine>());
        }
    }
    return lines;
}

// The first spawn point with the number is returned. A miss is logged here, as with the -1 that
// `GetIdParentFlip` gives when there is no mirror.
Object* ParadeTool::GetParentParade(int id) const
{
    for (Object* spawnPoint : _spawnPoints) {
        if (GetIdSpawnerPoint(*spawnPoint) == id) {
            return spawnPoint;
        }
    }
    engine::Log::Error("NULL!!! Can't find parent object!");
    return nullptr;
}

int ParadeTool::GetIdSpawnerPoint(const Object& spawnPoint)
{
    // The number comes from the component, not from the index in `_spawnPoints`.
    return spawnPoint.Get<IdPointSpawn>().Id;
}

ParadeTool::FlipDirection ParadeTool::GetDirectionOfParent(int id) const
{
    for (const FlipDirection direction : {FlipDirection::Left, FlipDirection::Right, FlipDirection::Top1,
                                          FlipDirection::Top2, FlipDirection::Bot1, FlipDirection::Bot2}) {
        if (std::ranges::count(listOf(direction), id) > 0) {
            return direction;
        }
    }
    return FlipDirection::None;
}

const std::vector<int>& ParadeTool::listOf(FlipDirection direction) const
{
    // Static, because the function returns a reference that has to outlive the call.
    static const std::vector<int> none;
    switch (direction) {
    case FlipDirection::Left:
        return LeftParent;
    case FlipDirection::Right:
        return RightParent;
    case FlipDirection::Top1:
        return Top1Parent;
    case FlipDirection::Top2:
        return Top2Parent;
    case FlipDirection::Bot1:
        return Bot1Parent;
    case FlipDirection::Bot2:
        return Bot2Parent;
    case FlipDirection::None:
        break;
    }
    return none;
}

int ParadeTool::GetIdParentFlip(int idParent, Flip flip) const
{
    using enum FlipDirection;
    const FlipDirection group = GetDirectionOfParent(idParent);
    if (group == None || flip == Flip::None) {
        return -1;
    }
    const std::vector<int>& own = listOf(group);
    // The group was found by this very number, so the search succeeds and `mirrored` cannot wrap
    // below zero.
    const auto k = static_cast<std::size_t>(std::ranges::find(own, idParent) - own.begin());
    const std::size_t mirrored = own.size() - 1 - k;
    const bool column = group == Left || group == Right;
    // Horizontal swaps the columns and reverses the rows; vertical swaps the rows and reverses the columns.
    const std::map<FlipDirection, FlipDirection> across{{Left, Right}, {Right, Left}, {Top1, Bot1},
                                                        {Top2, Bot2},  {Bot1, Top1},  {Bot2, Top2}};
    // A column crosses over in a horizontal flip and a row in a vertical one, at the same index: 0
    // goes to 30, and 13 to 36. Otherwise the point stays in its own list at the mirrored index: 0
    // goes to 11 in a vertical flip, and 13 to 17 in a horizontal one. Paired lists therefore need
    // equal lengths and matching orders.
    if ((flip == Flip::Horizontal) == column) {
        return listOf(across.at(group)).at(k);
    }
    return own.at(mirrored);
}

std::vector<std::string> GetAllFilesInFolder::GetAllFilePathParadeLevel(const std::filesystem::path& levelFolder,
                                                                        const std::filesystem::path& listFile)
{
    std::vector<std::string> earlier;
    // The old list matters for its order alone, so an error in it does not stop a new one from
    // being written. Names read before the error still count.
    try {
        if (const std::optional<std::string> text = platform::ReadFile(listFile)) {
            const engine::Json list = engine::Json::Parse(*text, listFile.filename().string());
            for (const engine::Json& name : list.At("fileNames").Items()) {
                earlier.push_back(name.AsString());
            }
        }
    } catch (const std::exception& error) {
        engine::Log::Warning("[ParadeEditor] The old list of levels is replaced: {}", error.what());
    }
    std::vector<std::string> names = ListedInOrder(LevelNames(levelFolder), earlier);
    // Outside the try, so a failure to write reaches the caller.
    WriteAtomically(listFile, WriteFileList(names));
    return names;
}

} // namespace devtools::parade
