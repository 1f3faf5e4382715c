#include "engine/core/Task.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
// A wait of a whole number of frames must not take one more because of rounding.
constexpr double DeadlineTolerance = 1e-5;
} // namespace

Wait NextFrame()
{
    return Wait({});
}

Wait EndOfFrame()
{
    return Wait({.endOfFrame = true});
}

Wait Seconds(float seconds, Clock clock)
{
    return Wait({.clock = clock, .deadline = Time::Precise(clock) + seconds - DeadlineTolerance});
}

Wait RealSeconds(float seconds)
{
    return Seconds(seconds, Clock::Real);
}

namespace detail {

void TaskState::Run()
{
    _running = true;
    _waiting = false;
    while (!_ended && !_waiting) {
        _next.resume();
    }
    _running = false;
    if (_ended) {
        destroyFrames();
    }
}

void TaskState::Stop()
{
    _ended = true;
    if (!_running) {
        destroyFrames();
    }
}

bool TaskState::IsDue()
{
    if (_ended || _condition.endOfFrame) {
        return !_ended;
    }
    if (Time::Frame() == _waitFrame || Time::Precise(_condition.clock) < _condition.deadline) {
        return false;
    }
    try {
        return !_condition.predicate || (_condition.predicate() && !_ended);
    } catch (...) {
        Log::Unhandled(std::current_exception());
        Stop();
        return false;
    }
}

void TaskState::Return(std::coroutine_handle<> caller, const std::exception_ptr& exception)
{
    _next = caller;
    _ended = _ended || !caller;
    if (_ended && exception) {
        Log::Unhandled(exception);
    }
}

void TaskState::Suspend(std::coroutine_handle<> frame, WaitCondition condition)
{
    _next = frame;
    _waiting = true;
    _waitFrame = Time::Frame();
    _condition = std::move(condition);
    Shared<TaskScheduler>().add(
        {.deadline = _condition.deadline, .clock = _condition.clock, .task = shared_from_this()}, _condition);
}

void TaskState::destroyFrames()
{
    if (_root) {
        std::exchange(_root, nullptr).destroy();
    }
}

void TaskScheduler::add(Waiting waiting, const WaitCondition& condition)
{
    waiting.turn = ++_lastTurn;
    if (condition.endOfFrame) {
        _waitingForEndOfFrame.push_back(std::move(waiting));
    } else if (condition.predicate || condition.deadline <= 0.0) {
        _everyFrame.push_back(std::move(waiting));
    } else {
        sleep(std::move(waiting));
    }
}

void TaskScheduler::sleep(Waiting waiting)
{
    Queue& heap = _sleeping[static_cast<std::size_t>(waiting.clock)];
    heap.push_back(std::move(waiting));
    std::ranges::push_heap(heap, wakesLater);
}

bool TaskScheduler::wakesLater(const Waiting& a, const Waiting& b)
{
    return a.deadline != b.deadline ? a.deadline > b.deadline : a.turn > b.turn;
}

void TaskScheduler::takeDue()
{
    for (std::size_t clock = 0; clock < _sleeping.size(); ++clock) {
        Queue& heap = _sleeping[clock];
        const double now = Time::Precise(static_cast<Clock>(clock));
        while (!heap.empty() && !(now < heap.front().deadline)) {
            std::ranges::pop_heap(heap, wakesLater);
            _due.push_back(std::move(heap.back()));
            heap.pop_back();
        }
    }
    std::ranges::sort(_due, {}, &Waiting::turn);
}

void TaskScheduler::ResumeDue()
{
    // The sleepers whose time has come and the rest are resumed together in the order of their turns. Tasks that wait
    // again, or begin to, are not looked at before the next frame. Those of the rest that wait on are closed up in the
    // same walk.
    takeDue();
    const std::size_t count = _everyFrame.size();
    std::size_t kept = 0;
    std::size_t due = 0;
    for (std::size_t i = 0; i < count || due < _due.size();) {
        if (due < _due.size() && (i == count || _due[due].turn < _everyFrame[i].turn)) {
            wake(_due[due++]);
            continue;
        }
        // By its place, not by reference: a condition may start a task that waits, and the list then grows.
        const std::size_t at = i++;
        if (Time::Precise(_everyFrame[at].clock) < _everyFrame[at].deadline) {
            std::swap(_everyFrame[kept++], _everyFrame[at]);
        } else if (_everyFrame[at].task->IsDue()) {
            const std::shared_ptr<TaskState> task = std::move(_everyFrame[at].task);
            task->Run();
        } else if (_everyFrame[at].task->IsAlive()) {
            std::swap(_everyFrame[kept++], _everyFrame[at]);
        }
    }
    _everyFrame.erase(_everyFrame.begin() + static_cast<std::ptrdiff_t>(kept),
                      _everyFrame.begin() + static_cast<std::ptrdiff_t>(count));
    _due.clear();
}

void TaskScheduler::wake(Waiting& waiting)
{
    if (waiting.task->IsDue()) {
        const std::shared_ptr<TaskState> task = std::move(waiting.task);
        task->Run();
    } else if (waiting.task->IsAlive()) {
        // It began to wait earlier in this frame, with no time to wait: it keeps its turn for the next.
        sleep(std::move(waiting));
    }
}

void TaskScheduler::resume(Queue& queue)
{
    // Tasks that wait again join the end of the queue, behind those looked at here, and those that wait on are closed
    // up in the same walk.
    const std::size_t count = queue.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (queue[i].task->IsDue()) {
            const std::shared_ptr<TaskState> task = std::move(queue[i].task);
            task->Run();
        } else if (queue[i].task->IsAlive()) {
            std::swap(queue[kept++], queue[i]);
        }
    }
    queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(kept), queue.begin() + static_cast<std::ptrdiff_t>(count));
}

} // namespace detail

} // namespace engine
