#pragma once

#include "engine/core/TaskState.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

template <class T = void>
class Task;

namespace detail {

/// What the promises of all tasks have in common. A task never resumes another one directly: it names the frame to
/// go on with and suspends, and `TaskState::Run` resumes that frame unless the task was stopped meanwhile.
struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> frame) const noexcept
        {
            const PromiseBase& promise = frame.promise();
            promise.state->Return(promise.caller, promise.exception);
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    void RethrowIfFailed() const
    {
        if (exception) {
            std::rethrow_exception(exception);
        }
    }

    TaskState* state = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr exception;
};

template <class T>
struct Promise : PromiseBase {
    Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_value(T value) { result.emplace(std::move(value)); }
    T Take() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    Task<> get_return_object();
    void return_void() const {}
    void Take() const {}
};

} // namespace detail

/// Behaviour over time. A task does nothing until it is started (`Component::StartRoutine`, `Component::StartTask`,
/// `TaskGroup::Start`) or awaited by another task, which then gets its result or its exception.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task()
    {
        if (_frame) {
            _frame.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> caller)
    {
        _frame.promise().state = caller.promise().state;
        _frame.promise().caller = caller;
        _frame.promise().state->Call(_frame);
    }
    T await_resume()
    {
        _frame.promise().RethrowIfFailed();
        return _frame.promise().Take();
    }

private:
    friend class TaskGroup;
    std::coroutine_handle<promise_type> _frame;
};

inline Task<> detail::Promise<void>::get_return_object()
{
    return Task<>(std::coroutine_handle<Promise>::from_promise(*this));
}

/// Something a task can `co_await` to be resumed later.
class [[nodiscard]] Wait {
public:
    explicit Wait(detail::WaitCondition condition) : _condition(std::move(condition)) {}

    bool await_ready() const { return _condition.predicate && _condition.predicate(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame)
    {
        frame.promise().state->Suspend(frame, std::move(_condition));
    }
    void await_resume() const noexcept {}

private:
    detail::WaitCondition _condition;
};

/// Resumes in the next frame, also at time scale 0.
Wait NextFrame();
/// Resumes after this frame's late update.
Wait EndOfFrame();
/// Resumes in the first later frame by which that much time has passed.
Wait Seconds(float seconds, Clock clock = Clock::Game);
Wait RealSeconds(float seconds);

/// Goes on at once if `condition` holds, else checks it every frame. Capture by reference: the task keeps its locals.
template <class F>
Wait Until(F condition)
{
    // GCC 12 destroys the captures of a lambda written inside a co_await twice.
    static_assert(std::is_trivially_destructible_v<F>, "capture by reference");
    return Wait({.predicate = condition});
}

} // namespace engine
