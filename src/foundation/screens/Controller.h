#pragma once

#include "engine/scene/Object.h"
#include "foundation/screens/SceneData.h"

namespace foundation {

class ControllerSupporter;
class SceneAnimation;

/// The base of every screen's behaviour, on the root object of the screen's scene. A closed screen is only deactivated
/// and is used again, so it fills its view in `OnActive`, starts its work in `OnShown` and ends it in `OnHidden`.
class Controller : public engine::Component {
public:
    /// The name that the screen is listed and opened under.
    const std::string& SceneName() const { return GetObject().Name(); }
    /// The command that last opened the screen.
    const foundation::SceneData& SceneData() const { return _sceneData; }

    /// The argument of the latest opening, from `OnActive` on; null when there is none or it is not a `T`.
    template <class T>
    std::shared_ptr<T> Argument() const
    {
        return std::dynamic_pointer_cast<T>(_sceneData.Data);
    }

    /// The screen as the type that its opener knows it to have. Throws for any other.
    template <class T>
    T& As()
    {
        return dynamic_cast<T&>(*this);
    }

    /// The screen has been opened and is about to appear.
    virtual void OnActive(const DataPtr& /*data*/) {}
    virtual void OnFocus(bool /*focus*/) {}
    /// Its animation, or for a main scene the fade, has ended.
    virtual void OnShown() {}
    /// Its object is inactive by now.
    virtual void OnHidden() {}
    /// Closes the top screen unless overridden.
    virtual void OnKeyBack();
    virtual void OnAnySceneLoaded(Controller& /*controller*/) {}
    virtual void OnAnySceneActivated(Controller& /*controller*/) {}
    virtual void Show(bool hasAnimation);
    virtual void Hide(bool hasAnimation);
    void HideBeforeShowing();

    ControllerSupporter& Supporter() const { return *_supporter; }

private:
    friend class ControllerSupporter;

    engine::Ref<ControllerSupporter> _supporter;
    engine::Ref<SceneAnimation> _animation;
    foundation::SceneData _sceneData;
};

} // namespace foundation
