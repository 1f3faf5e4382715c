/*
 * Works out from a component's flags and its object whether it is active; each change lists or
 * unlists it with the scene and calls `OnEnable` or `OnDisable`. `DestroyComponent` only queues
 * it. Later `shutDown` switches it off for good, then runs `OnDestroy` and cancels its tasks.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

Component::Component() : _object(std::exchange(Object::_receiver, nullptr))
{
    if (!_object) {
        throw InvalidOperation("A component is made with Object::Add");
    }
    setResting(_object->IsRecycled());
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    refreshActive();
}

void Component::DestroyComponent()
{
    if (!std::exchange(_doomed, true)) {
        Shared<Scene>()._doomedComponents.emplace_back(this);
    }
}

bool Component::IsBeingDestroyed() const
{
    return _doomed || _object->IsBeingDestroyed();
}

TaskHandle Component::StartRoutine(Task<> routine)
{
    return _object->IsActiveInTree() ? taskGroups().routines.Start(std::move(routine)) : TaskHandle{};
}

Component::TaskGroups& Component::taskGroups()
{
    if (!_taskGroups) {
        _taskGroups = std::make_unique<TaskGroups>();
    }
    return *_taskGroups;
}

void Component::optOut(Phase phase)
{
    Shared<Scene>().unlist(*this, phase);
    // Set after `unlist`, which may leave `Unlisted`: `enlist` takes only that value, so the phase
    // stays dropped when the component is enabled again.
    _phaseIndex[phase] = Unwanted;
}

void Component::refreshActive()
{
    const bool active = _created && _enabled && !_shutDown && _object->IsActiveInTree();
    if (active == _active) {
        return;
    }
    // Stored before the hook runs, so that a hook calling `SetEnabled` is compared with the new
    // state.
    _active = active;
    if (active) {
        Shared<Scene>().enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        Shared<Scene>().unlist(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::shutDown()
{
    if (std::exchange(_shutDown, true)) {
        return;
    }
    _doomed = true;
    refreshActive();
    Guarded([this] { OnDestroy(); });
    if (_taskGroups) {
        _taskGroups->routines.Cancel();
        _taskGroups->tasks.Cancel();
    }
}

} // namespace engine
