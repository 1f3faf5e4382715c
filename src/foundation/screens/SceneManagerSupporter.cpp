#include "foundation/screens/SceneManagerSupporter.h"

#include "engine/input/Input.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"

namespace foundation {

void SceneManagerSupporter::OnCreate()
{
    GetObject().KeepAcrossLoads();
}

void SceneManagerSupporter::Update()
{
    if (engine::Input::WasPressed(engine::Key::Back) && !SceneManager::ActiveShield() && SceneManager::Top()) {
        SceneManager::Top()->OnKeyBack();
    }
}

} // namespace foundation
