/*
 * Passes a back key press to the top screen and, later in the frame, gives the camera the depth of
 * a dialog on top. It is kept across loads because ScreenStack creates it once, in its
 * constructor.
 */
#include "foundation/screens/SceneManagerSupporter.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/screens/ScreenStack.h"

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

void SceneManagerSupporter::LateUpdate()
{
    engine::Camera::Main().SetStillBelowOrder(ScreenStack::Get().DepthOfADialogOnTop());
}

} // namespace foundation
