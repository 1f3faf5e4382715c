#pragma once

#include "devtools/parade/ParadeTool.h"
#include "engine/core/Ref.h"
#include "foundation/screens/Controller.h"

#include <filesystem>
#include <string>

namespace battle {
class Arena;
}

namespace devtools {

/// The parade level editor's screen: the ring of spawn points as a parade places it, the formation below them, and a
/// panel that places, selects, drags, fills, mirrors, times, saves and loads. Levels live in the resources' parade
/// folder, from which the game's parade variant reads them.
class ParadeEditor final : public foundation::Controller {
public:
    static constexpr std::string_view Scene = "ParadeEditor";

    ParadeEditor(battle::Arena& arena, parade::ParadeTool& tool);

    /// Before the scene loads: a level to open, by its name in the parade folder or by its path.
    static void SetFileToOpen(std::string nameOrPath);
    static std::filesystem::path LevelFolder();
    static std::filesystem::path FileListPath();

    void OnShown() override;
    void OnHidden() override;
    void OnKeyBack() override {}

    /// A level by its name or path; false, with the reason shown, when it cannot be read.
    bool Open(const std::string& nameOrPath);
    bool Save();

private:
    void OnCreate() override;
    void Update() override;

    void handlePointer();
    engine::Object* blockNear(engine::Vec2 world) const;
    engine::Object* spawnPointNear(engine::Vec2 world) const;
    std::filesystem::path pathOf(const std::string& nameOrPath) const;
    void say(std::string message, bool isError = false);

    // The panel, in ParadeEditorPanel.cpp
    void drawPanels();
    void drawFile();
    void drawPlacing();
    void drawSelection();
    void drawMarkers() const;

    battle::Arena& _arena;
    parade::ParadeTool& _tool;
    std::string _name = "NewParade";
    float _timeWaitNextWave = 10.0f;
    bool _isClearAllEnemies = false;
    engine::Ref<engine::Object> _selectedBlock;
    engine::Ref<engine::Object> _selectedPoint;
    bool _dragging = false;
    engine::Vec2 _grabOffset{};
    bool _clickPlaces = true;
    int _placeKind = 1;
    int _gridRows = 2;
    int _gridCols = 3;
    float _gridDistance = 1.6f;
    /// World units from the middle of the view to its top.
    float _viewHalfHeight = 0.0f;
    engine::Vec2 _viewCentre{};
    std::string _message;
    bool _messageIsError = false;
};

void BuildParadeEditor(engine::Object& root);

} // namespace devtools
