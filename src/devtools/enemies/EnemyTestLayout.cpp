/*
 * Builds the enemy test scene on the given root, with the arena first, since both the stage and
 * the controller are constructed from it.
 */
#include "battle/Arena.h"
#include "devtools/enemies/EnemyTestController.h"
#include "devtools/enemies/EnemyTestPanel.h"
#include "engine/scene/Object.h"
#include "foundation/screens/Screen.h"
#include "player/Joystick.h"
#include "player/Stage.h"

namespace devtools {

void BuildEnemyTest(engine::Object& root)
{
    auto& arena = root.AddChild("Arena").Add<battle::Arena>();
    const player::Stage stage(root, arena);
    // The test aims by the pointer, not by the stick.
    stage.Joystick.GetObject().SetActive(false);
    // The panel and the controller both take this object, so it has to be added before them.
    auto& config = root.Add<EnemyTestConfig>();
    root.Add<EnemyTestPanel>(config);
    foundation::MakeScreen(root.Add<EnemyTestController>(arena, stage, config));
}

} // namespace devtools
