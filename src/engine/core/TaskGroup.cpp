#include "engine/core/TaskGroup.h"

#include <algorithm>

namespace engine {

bool TaskHandle::IsRunning() const
{
    const auto state = _state.lock();
    return state && state->IsAlive();
}

void TaskHandle::Stop() const
{
    if (const auto state = _state.lock()) {
        state->Stop();
    }
}

Wait TaskHandle::Finished() const
{
    return Wait({.predicate = [handle = *this] { return !handle.IsRunning(); }});
}

TaskHandle TaskGroup::Start(Task<> task)
{
    // Ended tasks are let go of only when the list has doubled since, so that a group that runs many costs no more.
    if (_tasks.size() >= _pruneAt) {
        std::erase_if(_tasks, [](const auto& state) { return !state->IsAlive(); });
        _pruneAt = std::max(SmallestPrune, _tasks.size() * 2);
    }
    const auto frame = std::exchange(task._frame, nullptr);
    const auto state = std::make_shared<detail::TaskState>(frame);
    frame.promise().state = state.get();
    _tasks.push_back(state);
    state->Run();
    return TaskHandle(state);
}

TaskHandle TaskGroup::Restart(Task<> task)
{
    Cancel();
    return Start(std::move(task));
}

void TaskGroup::Cancel()
{
    // A stopped task's destructors may start or cancel tasks of this very group.
    while (!_tasks.empty()) {
        for (const auto& state : std::exchange(_tasks, {})) {
            state->Stop();
        }
    }
}

bool TaskGroup::IsRunning() const
{
    return std::ranges::any_of(_tasks, [](const auto& state) { return state->IsAlive(); });
}

Wait TaskGroup::Finished() const
{
    return Until([this] { return !IsRunning(); });
}

Task<> After(float seconds, std::function<void()> action, Clock clock)
{
    co_await Seconds(seconds, clock);
    action();
}

} // namespace engine
