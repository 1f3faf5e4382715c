/*
 * Builds the scene of the level editor and turns pointer input into changes to a formation. The
 * formation lives in the scene: each block is a child of its spawn point's object, and the editor
 * itself holds only references to the selection, the level's name and its two settings. Update
 * applies the view and lets handlePointer pick, place or drag, while drawPanels runs separately,
 * from the panel host's event. Open and Save pass files through the shared ParadeTool and report
 * their outcome through say.
 */
#include "devtools/parade/ParadeEditor.h"

#include "battle/Arena.h"
#include "battle/Layers.h"
#include "battle/blocks/BlockKinds.h"
#include "battle/spawning/BlockSpawnerHolder.h"
#include "devtools/panels/PanelHost.h"
#include "devtools/sandbox/Sandbox.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Shared.h"
#include "engine/input/Input.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "foundation/screens/Screen.h"

namespace devtools {

using engine::Object;
using engine::Vec2;
using parade::BlockType;

namespace {

/// The whole ring in view, with the parade's sides moved out and their formations beyond them.
constexpr float EditorHalfHeight = 19.0f;
/// As wide as any window.
constexpr float ShownWidth = 1e5f;
// Both reaches are in world units, and blocks are tried first. A press 2 units from a spawn point
// with no block within 0.9 takes the point, and one 3.5 units from every point takes nothing.
constexpr float PickBlockReach = 0.9f;
constexpr float PickPointReach = 3.0f;
// Ids run from 0 to 37, and the ring is asked for a position for each of them.
constexpr int SpawnPointCount = 38;

struct FileToOpen {
    std::string nameOrPath;
};

// Handed to the ParadeTool as its way to make blocks. Dragging and the selection panel fetch Line
// and BlockTypeSet from a block without a test, so each block has to carry both.
Object& makeBlock(BlockType type, Object& parent)
{
    // The cast relies on the parade's block types and the game's having the same numbers.
    const battle::BlockKind& kind = battle::KindOf(static_cast<data::BlockType>(type));
    Object& block = parent.AddChild(std::string(parade::NameOf(type)));
    block.Add<engine::Sprite>({.picture = kind.Rig, .layer = battle::SortingLayer::Figures});
    block.Add<parade::BlockTypeSet>(type);
    block.Add<parade::Line>();
    return block;
}

} // namespace

ParadeEditor::ParadeEditor(battle::Arena& arena, parade::ParadeTool& tool)
    : _arena(arena), _tool(tool), _viewHalfHeight(EditorHalfHeight)
{
}

// The name is kept in shared storage because the editor does not exist yet at this point. OnShown
// reads it without clearing it, so each showing of the screen opens that file again.
void ParadeEditor::SetFileToOpen(std::string nameOrPath)
{
    engine::Shared<FileToOpen>().nameOrPath = std::move(nameOrPath);
}

std::filesystem::path ParadeEditor::LevelFolder()
{
    return engine::Resources::Root() / "Data/Parade/ParadeLevels";
}

std::filesystem::path ParadeEditor::FileListPath()
{
    return engine::Resources::Root() / "Data/Parade/FilesName.json";
}

void ParadeEditor::OnHidden()
{
    // Takes back the width set in OnShown, so that the next screen does not inherit it.
    engine::Camera::Main().SetShownWidth(0.0f);
}

void ParadeEditor::OnCreate()
{
    // Widget calls are valid only while the host is building its frame, so the panels are drawn
    // from its event and not from Update.
    PanelHost::Get().OnPanels.Subscribe(this, &ParadeEditor::drawPanels);
}

void ParadeEditor::OnShown()
{
    SuppressAdsAndCheat();
    engine::Camera::Main().SetShownWidth(ShownWidth);
    engine::Camera::Main().SetHalfHeight(_viewHalfHeight);
    engine::Camera::Main().SetPosition(_viewCentre);
    if (const std::string& file = engine::Shared<FileToOpen>().nameOrPath; !file.empty()) {
        Open(file);
    } else {
        say("Click near a spawn point to place a block, drag one to move it.");
    }
}

// A path with a folder is used as given. "Wave3" becomes Wave3.json in the level folder, and
// "v1.2" becomes v1.2.json, because the ending is appended and does not replace what follows the
// dot.
std::filesystem::path ParadeEditor::pathOf(const std::string& nameOrPath) const
{
    const std::filesystem::path given(nameOrPath);
    if (given.has_parent_path()) {
        return given;
    }
    // A bare file name is a level of the parade folder, unless there is such a file here.
    if (given.extension() == ".json") {
        return std::filesystem::exists(given) ? given : LevelFolder() / given;
    }
    return LevelFolder() / (nameOrPath + ".json");
}

bool ParadeEditor::Open(const std::string& nameOrPath)
{
    const std::filesystem::path path = pathOf(nameOrPath);
    // When loading reports a problem, the editor's name, settings and selection stay as they were.
    if (const std::optional<std::string> problem = _tool.LoadFileParade(path)) {
        say(*problem, true);
        return false;
    }
    // Only the stem is kept, so a level opened from elsewhere is saved into the level folder under
    // the same name.
    _name = path.stem().string();
    _timeWaitNextWave = _tool.ParadeListLoaded.TimeWaitNextWave;
    _isClearAllEnemies = _tool.ParadeListLoaded.IsClearAllEnemies;
    // The selected block belonged to the formation before this one. The selected point can stay,
    // as the spawn points are made once with the scene.
    _selectedBlock = nullptr;
    // Blocks left out are shown as a warning, yet the level counts as opened and the result is
    // still true.
    if (const int leftOut = _tool.LeftOutOnLoad; leftOut > 0) {
        say(fmt::format("Opened {}, leaving out {} block{} of a kind or a spawn point that there is not",
                        path.filename().string(), leftOut, leftOut == 1 ? "" : "s"),
            true);
    } else {
        say("Opened " + path.filename().string());
    }
    return true;
}

bool ParadeEditor::Save()
{
    // Without slashes the name cannot lead out of the level folder or into a subfolder.
    if (_name.empty() || _name.find_first_of("/\\") != std::string::npos) {
        say("A level needs a name without slashes", true);
        return false;
    }
    const std::filesystem::path path = LevelFolder() / (_name + ".json");
    try {
        std::filesystem::create_directories(path.parent_path());
        _tool.SaveFileParade(path, _isClearAllEnemies, _timeWaitNextWave);
        // The list is rebuilt after the level is written, so that a new level is in it. If this
        // step throws, the result is false although the level file is already on disk.
        parade::GetAllFilesInFolder::GetAllFilePathParadeLevel(LevelFolder(), FileListPath());
    } catch (const std::exception& error) {
        say(error.what(), true);
        return false;
    }
    say("Saved " + path.filename().string() + " and the list of levels");
    return true;
}

void ParadeEditor::say(std::string message, bool isError)
{
    // Logging comes first because the move below empties the message.
    if (isError) {
        engine::Log::Warning("[ParadeEditor] {}", message);
    } else {
        engine::Log::Info("[ParadeEditor] {}", message);
    }
    _message = std::move(message);
    _messageIsError = isError;
}

void ParadeEditor::Update()
{
    // The panel's fields edit these two values directly, so they are applied anew in each update.
    engine::Camera::Main().SetHalfHeight(_viewHalfHeight);
    engine::Camera::Main().SetPosition(_viewCentre);
    handlePointer();
}

// The game hears only the presses that miss the panels.
void ParadeEditor::handlePointer()
{
    const Vec2 world = engine::Input::WorldPosition();
    switch (engine::Input::Phase()) {
    case engine::TouchPhase::Began:
        // Blocks go before points: a block usually stands within the wider reach of a point, which
        // would otherwise take the press.
        if (Object* block = blockNear(world)) {
            _selectedBlock = *block;
            _selectedPoint = *block->Parent();
            _dragging = true;
            // Keeps the block from jumping to the pointer. A block at (5, 2) grabbed at (4.5, 2.2)
            // has the offset (0.5, -0.2), so moving the pointer to (6, 3) puts it at (6.5, 2.8).
            _grabOffset = block->Position() - world;
        } else if (Object* point = spawnPointNear(world)) {
            _selectedPoint = *point;
            if (_clickPlaces) {
                Object& placed = _tool.AddBlock(static_cast<BlockType>(_placeKind), *point, {});
                // The block is made first and then set in world coordinates, and the same press
                // goes on as a drag with no offset.
                placed.SetPosition(world);
                _selectedBlock = placed;
                _dragging = true;
                _grabOffset = {};
            }
        } else {
            // A press on empty ground lets go of the block but keeps the point, which the grid
            // fill still needs.
            _selectedBlock = nullptr;
        }
        break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
        // The block can be deleted or deselected while a drag is under way, so the reference is
        // tested each time.
        if (_dragging && _selectedBlock) {
            _selectedBlock->SetPosition(world + _grabOffset);
        }
        break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
        // Where it was dropped is where its preview walk starts.
        if (_dragging && _selectedBlock) {
            _selectedBlock->Get<parade::Line>().SetDefaultPosition();
        }
        _dragging = false;
        break;
    default:
        break;
    }
}

// Returns null when no block is nearer than the reach. A block exactly 0.9 away is not picked, and
// of two equally near the first one found wins.
Object* ParadeEditor::blockNear(Vec2 world) const
{
    Object* nearest = nullptr;
    float best = PickBlockReach;
    for (Object* point : _tool.SpawnPoints()) {
        for (Object* block : point->Children()) {
            if (const float away = engine::Length(block->Position() - world); away < best) {
                best = away;
                nearest = block;
            }
        }
    }
    return nearest;
}

Object* ParadeEditor::spawnPointNear(Vec2 world) const
{
    Object* nearest = nullptr;
    float best = PickPointReach;
    for (Object* point : _tool.SpawnPoints()) {
        if (const float away = engine::Length(point->Position() - world); away < best) {
            best = away;
            nearest = point;
        }
    }
    return nearest;
}

void BuildParadeEditor(Object& root)
{
    auto& arena = root.AddChild("Arena").Add<battle::Arena>();
    battle::BlockSpawnerHolder& ring = arena.Ring();
    ring.Init({});
    ring.SetActiveAll(false);
    // Has to come before the loop below, which copies the ring's positions into the editor's own
    // points.
    ring.SetPositionParade();
    engine::Picture::Preload("enemies");

    Object& points = root.AddChild("SpawnPoints");
    std::vector<Object*> spawnPoints;
    for (int id = 0; id < SpawnPointCount; ++id) {
        Object& point = points.AddChild(fmt::format("Spawner {}", id), ring.SpawnPositionAt(id));
        point.Add<parade::IdPointSpawn>(id);
        point.Add<parade::ParentLine>();
        spawnPoints.push_back(&point);
    }
    // The tool receives plain pointers, while the point objects stay owned by the scene. It is
    // added before the editor, which keeps references to it and to the arena.
    auto& tool = root.Add<parade::ParadeTool>(std::move(spawnPoints), makeBlock);
    foundation::MakeScreen(root.Add<ParadeEditor>(arena, tool));
}

} // namespace devtools
