#pragma once

#include "engine/core/Task.h"

#include <memory>
#include <vector>

namespace engine {

/// Refers to a started task without owning it. An empty handle, or that of an ended task, is not running.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::TaskState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    /// A task that stops itself goes on to its next `co_await`.
    void Stop() const;
    /// Waits until the task has ended, in whatever way.
    Wait Finished() const;

private:
    std::weak_ptr<detail::TaskState> _state;
};

/// Owns running tasks and stops them when cancelled or destroyed. As a member, declare it last, so that the tasks'
/// destructors still find the other members; as a local of a task, it makes children that end with their parent.
class TaskGroup {
public:
    TaskGroup() = default;
    TaskGroup(const TaskGroup&) = delete;
    TaskGroup& operator=(const TaskGroup&) = delete;
    ~TaskGroup() { Cancel(); }

    /// Runs the task up to its first wait.
    TaskHandle Start(Task<> task);
    /// Cancels what is running, then starts the task.
    TaskHandle Restart(Task<> task);
    /// Stops every task. The group can be used again.
    void Cancel();
    bool IsRunning() const;
    /// Waits until no task of the group is left.
    Wait Finished() const;

private:
    static constexpr std::size_t SmallestPrune = 8;

    std::vector<std::shared_ptr<detail::TaskState>> _tasks;
    std::size_t _pruneAt = 0;
};

/// A task that waits and then calls a function.
Task<> After(float seconds, std::function<void()> action, Clock clock = Clock::Game);

} // namespace engine
