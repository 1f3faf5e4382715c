/*
 * Holds the table of developer tools and ties their scene names to the functions that build them.
 * The command line finds a tool here by name, and the tool's scene is booted after
 * RegisterToolScenes has run.
 */
#include "devtools/Tools.h"

#include "devtools/enemies/EnemyTestController.h"
#include "devtools/parade/ParadeEditor.h"
#include "devtools/skills/SkillTestController.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace devtools {

const std::vector<Tool>& AllTools()
{
    // Static, so the pointers that FindTool returns into it stay valid until the program ends.
    static const std::vector<Tool> tools{
        {"enemies", EnemyTestController::Scene, "any enemy kind by itself, tuned live, and scripted scenarios"},
        {"skills", SkillTestBoot::Scene, "every skill against four training dummies, with shots per second"},
        {"parade", ParadeEditor::Scene, "the editor of the parade variant's formations"},
    };
    return tools;
}

const Tool* FindTool(std::string_view name)
{
    const auto& tools = AllTools();
    // Compares whole names, case included: "Parade" finds nothing.
    const auto found = std::ranges::find(tools, name, &Tool::name);
    return found == tools.end() ? nullptr : &*found;
}

void RegisterToolScenes()
{
    engine::Scene::Register(std::string(EnemyTestController::Scene), BuildEnemyTest);
    engine::Scene::Register(std::string(SkillTestBoot::Scene), BuildSkillTest);
    // This second skill scene is no tool in the list, so the command line cannot open it directly.
    engine::Scene::Register(std::string(SkillTestController::Scene), BuildSkillTestArena);
    engine::Scene::Register(std::string(ParadeEditor::Scene), BuildParadeEditor);
}

} // namespace devtools
