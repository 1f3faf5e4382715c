#pragma once

#include "engine/core/Time.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

struct WaitCondition {
    bool endOfFrame = false;
    Clock clock = Clock::Real;
    double deadline = 0.0;
    std::function<bool()> predicate;
};

/// One started task with the chain of tasks it is awaiting.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    explicit TaskState(std::coroutine_handle<> root) : _root(root), _next(root) {}

    /// Runs up to the next wait.
    void Run();
    /// Destroys the frames now or, if the task is the one running, at its next `co_await`.
    void Stop();
    bool IsAlive() const { return !_ended; }
    bool IsDue();

    void Call(std::coroutine_handle<> callee) { _next = callee; }
    void Return(std::coroutine_handle<> caller, const std::exception_ptr& exception);
    void Suspend(std::coroutine_handle<> frame, WaitCondition condition);

private:
    void destroyFrames();

    std::coroutine_handle<> _root;
    std::coroutine_handle<> _next;
    WaitCondition _condition;
    std::uint64_t _waitFrame = 0;
    bool _running = false;
    bool _waiting = false;
    bool _ended = false;
};

/// Resumes waiting tasks, in the order in which they began to wait.
class TaskScheduler {
public:
    void ResumeDue() { resume(_waiting); }
    void ResumeEndOfFrame() { resume(_waitingForEndOfFrame); }

private:
    friend class TaskState;
    /// Most of the queue sleeps for seconds: its own deadline tells that a task is not due without a look at the task.
    struct Waiting {
        double deadline = 0.0;
        Clock clock = Clock::Real;
        std::shared_ptr<TaskState> task;
    };
    using Queue = std::vector<Waiting>;

    static void resume(Queue& queue);

    Queue _waiting;
    Queue _waitingForEndOfFrame;
};

} // namespace engine::detail
