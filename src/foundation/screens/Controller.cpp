/*
 * Supplies the default behaviour of a screen. Without an animation, Show and Hide report their end
 * to the ScreenStack at once; otherwise they hand over to the animation.
 */
#include "foundation/screens/Controller.h"

#include "foundation/screens/SceneManager.h"
#include "foundation/screens/ScreenStack.h"
#include "foundation/screens/animations/SceneAnimation.h"

namespace foundation {

void Controller::OnKeyBack()
{
    SceneManager::Close();
}

void Controller::Show(bool hasAnimation)
{
    if (_animation) {
        _animation->Show(hasAnimation);
    } else {
        ScreenStack::Get().OnShown(*this);
    }
}

void Controller::Hide(bool hasAnimation)
{
    if (_animation) {
        _animation->Hide(hasAnimation);
    } else {
        ScreenStack::Get().OnHidden(*this);
    }
}

// Called by ControllerSupporter when an animated showing has to wait some frames first.
void Controller::HideBeforeShowing()
{
    if (_animation) {
        _animation->HideBeforeShowing();
    }
}

} // namespace foundation
