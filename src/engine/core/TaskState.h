#pragma once

#include "engine/core/Time.h"

#include <array>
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
    void ResumeDue();
    void ResumeEndOfFrame() { resume(_waitingForEndOfFrame); }

private:
    friend class TaskState;
    struct Waiting {
        double deadline = 0.0;
        Clock clock = Clock::Real;
        /// When it began to wait, counted across all queues, which is the order of resuming.
        std::uint64_t turn = 0;
        std::shared_ptr<TaskState> task;
    };
    using Queue = std::vector<Waiting>;

    void add(Waiting waiting, const WaitCondition& condition);
    static void resume(Queue& queue);
    /// Resumes a sleeper whose deadline has come, or puts it back to sleep.
    void wake(Waiting& waiting);
    /// Files a sleeper in its clock's heap.
    void sleep(Waiting waiting);
    /// Moves the sleepers whose deadline has come into `_due`, oldest turn first.
    void takeDue();
    static bool wakesLater(const Waiting& a, const Waiting& b);

    /// What is looked at every frame: the next frame's, the conditions' and anything else without a bare deadline.
    Queue _everyFrame;
    /// Most tasks sleep for seconds, and only those whose time has come are looked at: a heap for each clock, the
    /// earliest deadline on top.
    std::array<Queue, 2> _sleeping;
    Queue _due;
    Queue _waitingForEndOfFrame;
    std::uint64_t _lastTurn = 0;
};

} // namespace engine::detail
