#pragma once

#include "engine/core/Event.h"
#include "foundation/screens/Controller.h"

namespace engine {
class Canvas;
}

namespace foundation {

/// A screen's companion, added by `MakeScreen`. It reports the screen as loaded, sorts its canvases, times its show and
/// hide, and announces both. An exception in one of the screen's hooks ends only that hook.
class ControllerSupporter final : public engine::Component {
public:
    /// Raised for every screen that has been shown or hidden, after the screen and its argument have been told.
    static engine::Event<Controller&>& OnOpen();
    static engine::Event<Controller&>& OnClose();

    ControllerSupporter(Controller& controller, SceneAnimation* animation);

    /// Hands the screen its command and the focus, sorts its canvases and starts to show it.
    void Activate(const SceneData& command);
    void Hide(bool hasAnimation);
    /// Drops a show or hide that is pending or under way, unreported.
    void Interrupt();
    void Focus(bool focus);
    /// Dims and blocks what lies behind the screen's canvases. Only the first call counts.
    void CreateShields();

    void OnShown();
    void OnHidden();
    /// Whether the screen has been announced as shown since it was last opened.
    bool HasBeenShown() const { return _hasBeenShown; }

private:
    enum class State { IDLE, SHOW, HIDE };

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void request(State state, bool hasAnimation);
    void perform(State state, bool hasAnimation);
    void resortCanvasList(int minDepth);

    Controller& _controller;
    std::vector<engine::Ref<engine::Canvas>> _canvases;
    State _state = State::IDLE;
    int _frameCounter = 0;
    bool _createdShields = false;
    bool _hasBeenShown = false;
};

} // namespace foundation
