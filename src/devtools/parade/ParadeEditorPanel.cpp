/*
 * Draws the editor's panels with immediate-mode calls that are repeated in full each frame.
 * Widgets write straight into the editor's fields, so a change to the view or the placing options
 * shows up when Update next reads them. Buttons act at once through the ParadeTool or through Open
 * and Save. Anything that may remove the selected block also clears _selectedBlock, so that later
 * parts of the frame do not use it.
 */
#include "devtools/panels/Inspector.h"
#include "devtools/panels/PanelHost.h"
#include "devtools/parade/ParadeEditor.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"

#include <imgui.h>
#include <imgui_stdlib.h>

// The parade editor's panels: the level and its files on the left, placing and the selection on the right, and the
// numbers of the spawn points over the field.

namespace devtools {

using namespace inspector;
using engine::Object;
using engine::Vec2;
using parade::BlockType;

namespace {

// The share of a row that the first of two buttons side by side takes.
constexpr float Half = 0.5f;
/// The world fills the window between the two panels.
constexpr float PanelWidth = 380.0f;
constexpr ImU32 MarkerColour = IM_COL32(255, 244, 220, 200);
constexpr ImU32 SelectedColour = IM_COL32(255, 197, 61, 255);
const ImVec4 ErrorColour{0.91f, 0.35f, 0.3f, 1.0f};
const ImVec4 NoteColour{0.25f, 0.71f, 0.55f, 1.0f};

// A name's place in the array is the number of its BlockType, which lets the index picked in a
// Choice be cast straight back to the type.
std::array<std::string_view, parade::BlockTypeCount> kindNames()
{
    std::array<std::string_view, parade::BlockTypeCount> names;
    for (int i = 0; i < parade::BlockTypeCount; ++i) {
        names.at(static_cast<std::size_t>(i)) = parade::NameOf(static_cast<BlockType>(i));
    }
    return names;
}

/// From the world to window points, through the camera and the letterbox.
ImVec2 toWindow(Vec2 world)
{
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    const Vec2 band = engine::Camera::Main().ShownSizeOn({size.x, size.y});
    // The smaller ratio fits the whole band into the window and leaves bars on the other axis. A
    // band of 10 by 10 in a window of 1000 by 800 gets a scale of 80.
    const float scale = std::min(size.x / band.x, size.y / band.y);
    const Vec2 canvas = engine::Camera::Main().WorldToCanvas(world);
    // Canvas coordinates start in the middle and grow upwards, window points start at the top left
    // and grow downwards. With that scale of 80, the canvas point (2, 3) lands at (660, 160).
    return {size.x * 0.5f + canvas.x * scale, size.y * 0.5f - canvas.y * scale};
}

} // namespace

void ParadeEditor::drawPanels()
{
    drawMarkers();
    if (BeginBandPanel("Parade editor", LeftBand(PanelWidth))) {
        drawFile();
    }
    // Called whether or not the panel is open, as with ImGui's own Begin and End.
    EndBandPanel();
    if (BeginBandPanel("Formation", RightBand(PanelWidth))) {
        drawPlacing();
        drawSelection();
    }
    EndBandPanel();
}

void ParadeEditor::drawFile()
{
    Heading("Level");
    // Typing changes only the name in memory. Save writes under it and Reload opens the file of
    // that name, so after an edit the two may concern a different level.
    ImGui::InputText("Name", &_name);
    ImGui::DragFloat("TimeWaitNextWave", &_timeWaitNextWave, 0.1f, 0.0f, 600.0f, "%.2f s");
    if (ImGui::Button("Suggest")) {
        // Replaces the value in the field above; the level file changes only with Save.
        _timeWaitNextWave = _tool.SuggestTimeWaitNextWave();
        say(fmt::format("Suggested {:.2f} s from the farthest block", _timeWaitNextWave));
    }
    ImGui::SameLine();
    ImGui::Checkbox("IsClearAllEnemies", &_isClearAllEnemies);
    if (WideButton("Save", Half)) {
        Save();
    }
    ImGui::SameLine();
    if (WideButton("Reload")) {
        Open(_name);
    }
    if (WideButton("Write the list of levels")) {
        // An exception must not leave this method, or the panel begun in drawPanels would never be
        // ended.
        try {
            const auto names = parade::GetAllFilesInFolder::GetAllFilePathParadeLevel(LevelFolder(), FileListPath());
            say(fmt::format("Listed {} levels", names.size()));
        } catch (const std::exception& error) {
            say(error.what(), true);
        }
    }
    if (!_message.empty()) {
        ImGui::PushTextWrapPos();
        // The message goes in as an argument and not as the format, so a percent sign in a file
        // name is printed as it is.
        ImGui::TextColored(_messageIsError ? ErrorColour : NoteColour, "%s", _message.c_str());
        ImGui::PopTextWrapPos();
    }

    Heading("Levels in the parade folder");
    ImGui::BeginChild("Levels", {0.0f, 0.0f}, true);
    // The folder is read again in each frame, so a level just saved appears without a refresh. The
    // loop runs over its own copy of the names, which Open cannot disturb.
    for (const std::string& level : parade::LevelNames(LevelFolder())) {
        if (ImGui::Selectable(level.c_str(), level == _name)) {
            Open(level);
        }
    }
    ImGui::EndChild();
}

void ParadeEditor::drawPlacing()
{
    const auto names = kindNames();
    Heading("Place");
    // Drag fields rather than sliders, as in the other tools: a slider's grab would hide the value.
    ImGui::DragFloat("Zoom out", &_viewHalfHeight, 0.1f, 8.0f, 30.0f, "%.0f", ImGuiSliderFlags_AlwaysClamp);
    // ImGui reads and writes two floats from this address, so y has to follow x directly in Vec2.
    ImGui::DragFloat2("Look at", &_viewCentre.x, 0.1f, -20.0f, 20.0f, "%.1f");
    ImGui::Checkbox("A click by a spawn point places", &_clickPlaces);
    Choice("Kind", _placeKind, names);
    Heading("Fill the selected spawn point");
    ImGui::DragInt("Rows", &_gridRows, 0.1f, 1, 10);
    ImGui::DragInt("Columns", &_gridCols, 0.1f, 1, 10);
    ImGui::DragFloat("Distance", &_gridDistance, 0.01f, 0.1f, 5.0f, "%.2f");
    if (WideButton("Fill with a grid")) {
        _tool.SettingParade(static_cast<BlockType>(_placeKind), _selectedPoint.Get(), _gridRows, _gridCols,
                            _gridDistance);
    }
    Heading("Mirror and clear");
    if (WideButton("Flip left and right", Half)) {
        _tool.SetFlip(parade::ParadeTool::Flip::Horizontal);
    }
    ImGui::SameLine();
    if (WideButton("Flip top and bottom")) {
        _tool.SetFlip(parade::ParadeTool::Flip::Vertical);
    }
    if (WideButton("Clear the map")) {
        _tool.ClearMap();
        // The blocks are gone, but the spawn points are not, so the selected point stays.
        _selectedBlock = nullptr;
    }
}

void ParadeEditor::drawSelection()
{
    Heading("Selection");
    // Empty until a first press on the field has chosen a point or a block.
    Object* point = _selectedPoint.Get();
    if (!point) {
        ImGui::TextDisabled("Click a spawn point or a block.");
        return;
    }
    const std::size_t blocks = point->Children().size();
    ImGui::Text("Spawn point %d: %zu block%s", parade::ParadeTool::GetIdSpawnerPoint(*point), blocks,
                blocks == 1 ? "" : "s");
    auto& line = point->Get<parade::ParentLine>();
    ImGui::DragFloat("Preview time", &line.Time, 0.01f, 0.0f, 5.0f, "%.2f", ImGuiSliderFlags_AlwaysClamp);
    if (WideButton("Set start here", Half)) {
        line.SetFinalPosition();
    }
    ImGui::SameLine();
    if (WideButton("Clear this point")) {
        line.ClearAllEnemies();
        _selectedBlock = nullptr;
    }
    Object* block = _selectedBlock.Get();
    // With placing switched off, a press can choose another point while the earlier block stays
    // selected. Its fields are then left out, as they would not belong to the point named above.
    if (!block || block->Parent() != point) {
        return;
    }
    auto& kind = block->Get<parade::BlockTypeSet>();
    int index = static_cast<int>(kind.Type);
    if (Choice("Block kind", index, kindNames())) {
        kind.Type = static_cast<BlockType>(index);
        // The selection is dropped and the method ends, so that nothing below touches the block
        // after its kind has changed.
        _selectedBlock = nullptr;
        return;
    }
    // The offset is measured from the spawn point, not from the middle of the world.
    Vec2 at = block->LocalPosition();
    if (ImGui::DragFloat2("Offset", &at.x, 0.01f, -20.0f, 20.0f, "%.2f")) {
        block->SetLocalPosition(at);
        // As after a drag, the new place becomes the start of the preview walk.
        block->Get<parade::Line>().SetDefaultPosition();
    }
    if (WideButton("Delete the block")) {
        // Leaving the parent first takes the block off the point's list of children, whenever
        // Destroy itself takes effect.
        block->SetParent(nullptr);
        block->Destroy();
        _selectedBlock = nullptr;
    }
}

void ParadeEditor::drawMarkers() const
{
    // The background list lies behind all ImGui windows, so markers never cover a panel, and it is
    // no window that could catch a press.
    ImDrawList& draw = *ImGui::GetBackgroundDrawList();
    const float radius = 9.0f;
    for (Object* point : _tool.SpawnPoints()) {
        const ImVec2 at = toWindow(point->Position());
        const bool selected = point == _selectedPoint.Get();
        draw.AddCircle(at, radius, selected ? SelectedColour : MarkerColour, 16, selected ? 3.0f : 1.5f);
        const std::string id = std::to_string(parade::ParadeTool::GetIdSpawnerPoint(*point));
        draw.AddText({at.x - 6.0f, at.y - 26.0f}, selected ? SelectedColour : MarkerColour, id.c_str());
    }
    // The wider ring marks the block itself, apart from the small circle of its spawn point.
    if (const Object* block = _selectedBlock.Get()) {
        const ImVec2 at = toWindow(block->Position());
        draw.AddCircle(at, 22.0f, SelectedColour, 24, 2.5f);
    }
}

} // namespace devtools
