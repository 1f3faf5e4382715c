/*
 * Drives one screen through opening and closing on behalf of the ScreenStack. Activate and Hide
 * make a request, which is performed at once or, when animated, by Update some frames later.
 * OnShown and OnHidden then tell the controller, the opener's data and the global listeners, in
 * that order. Calls into the controller and the data are guarded one by one.
 */
#include "foundation/screens/ControllerSupporter.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/screens/ScreenStack.h"
#include "foundation/screens/Shield.h"
#include "foundation/screens/animations/SceneAnimation.h"

#include <algorithm>

namespace foundation {

using engine::Canvas;
using engine::Guarded;

namespace {

/// An animation waits this many frames, so that the hitch of a screen's first layout does not eat into it.
constexpr int WaitAnimFrames = 4;

struct Announcements {
    engine::Event<Controller&> opened;
    engine::Event<Controller&> closed;
};

} // namespace

engine::Event<Controller&>& ControllerSupporter::OnOpen()
{
    return engine::Shared<Announcements>().opened;
}

engine::Event<Controller&>& ControllerSupporter::OnClose()
{
    return engine::Shared<Announcements>().closed;
}

ControllerSupporter::ControllerSupporter(Controller& controller, SceneAnimation* animation) : _controller(controller)
{
    // Linked in the constructor, so the controller has its supporter before OnCreate reports the
    // screen as loaded.
    controller._supporter = this;
    controller._animation = animation;
    for (Canvas* canvas : GetObject().FindAllInChildren<Canvas>(true)) {
        _canvases.emplace_back(canvas);
    }
}

void ControllerSupporter::Activate(const SceneData& command)
{
    _hasBeenShown = false;
    // Stored before OnActive, which may already ask for the argument.
    _controller._sceneData = command;
    Guarded([&] { _controller.OnActive(command.Data); });
    Focus(true);
    resortCanvasList(command.MinDepth);
    // A screen may have closed itself already.
    if (!command.InStack() || ScreenStack::Get().Contains(_controller)) {
        request(State::SHOW, command.HasAnimation);
    }
}

void ControllerSupporter::Hide(bool hasAnimation)
{
    // A covered screen gets no frames, and would never finish.
    request(State::HIDE, hasAnimation && IsActive());
}

void ControllerSupporter::Interrupt()
{
    // Drops a request still waiting for its frames, and stops an animation already running.
    _state = State::IDLE;
    if (_controller._animation) {
        _controller._animation->Stop();
    }
}

void ControllerSupporter::Focus(bool focus)
{
    Guarded([&] { _controller.OnFocus(focus); });
}

void ControllerSupporter::CreateShields()
{
    if (std::exchange(_createdShields, true)) {
        return;
    }
    for (const auto& canvas : _canvases) {
        AddShield(canvas->GetObject(), SceneManager::ShieldColor());
    }
}

void ControllerSupporter::OnShown()
{
    _hasBeenShown = true;
    // Held in a local, because OnShown may open the screen again and so replace the stored
    // command.
    const DataPtr data = _controller.SceneData().Data;
    Guarded([&] { _controller.OnShown(); });
    if (data) {
        Guarded([&] { data->OnShown(_controller); });
    }
    OnOpen().Raise(_controller);
}

void ControllerSupporter::OnHidden()
{
    const DataPtr data = _controller.SceneData().Data;
    Guarded([&] { _controller.OnHidden(); });
    if (data) {
        Guarded([&] { data->OnHidden(_controller); });
    }
    OnClose().Raise(_controller);
}

void ControllerSupporter::OnCreate()
{
    ScreenStack::Get().OnLoaded(_controller);
}

void ControllerSupporter::Update()
{
    // The counter starts at 0 with the request, so the fourth Update performs it. The state is
    // idle again before the call, so that a new request made during it is not wiped out.
    if (_state != State::IDLE && ++_frameCounter == WaitAnimFrames) {
        perform(std::exchange(_state, State::IDLE), true);
    }
}

void ControllerSupporter::OnDestroy()
{
    ScreenStack::Get().OnUnloaded(_controller);
}

void ControllerSupporter::request(State state, bool hasAnimation)
{
    // The latest request wins: a Hide during the wait of a Show cancels that Show.
    Interrupt();
    if (!hasAnimation) {
        perform(state, false);
        return;
    }
    if (state == State::SHOW) {
        // Keeps the screen from being seen in its final place during the frames before its
        // animation.
        _controller.HideBeforeShowing();
    }
    _state = state;
    _frameCounter = 0;
}

void ControllerSupporter::perform(State state, bool hasAnimation)
{
    if (state == State::SHOW) {
        _controller.Show(hasAnimation);
    } else {
        _controller.Hide(hasAnimation);
    }
}

void ControllerSupporter::resortCanvasList(int minDepth)
{
    std::erase_if(_canvases, [](const auto& canvas) { return !canvas; });
    // Renumbers the canvases without gaps from minDepth, keeping their relative order: with
    // minDepth 10, sort orders 3, 0 and 3 become 11, 10 and 12. The stable sort leaves equal ones
    // in their listed order.
    std::ranges::stable_sort(_canvases, {}, [](const auto& canvas) { return canvas->SortOrder(); });
    int order = minDepth;
    for (const auto& canvas : _canvases) {
        canvas->SetSortOrder(order++);
    }
}

} // namespace foundation
