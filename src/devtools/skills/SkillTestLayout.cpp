#include "battle/Arena.h"
#include "devtools/skills/SkillTestController.h"
#include "engine/scene/Object.h"
#include "foundation/screens/Screen.h"
#include "player/Joystick.h"
#include "player/Stage.h"

namespace devtools {

void BuildSkillTest(engine::Object& root)
{
    foundation::MakeScreen(root.Add<SkillTestBoot>());
}

void BuildSkillTestArena(engine::Object& root)
{
    auto& arena = root.AddChild("Arena").Add<battle::Arena>();
    const player::Stage stage(root, arena);
    stage.Joystick.GetObject().SetActive(false);
    foundation::MakeScreen(root.Add<SkillTestController>(arena, stage));
}

} // namespace devtools
