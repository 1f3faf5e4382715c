#pragma once

#include <functional>
#include <type_traits>

namespace engine {

/// One assignable function. Calling an empty one does nothing, and it may clear or replace itself while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    requires(!std::is_same_v<F, Callback> && std::is_invocable_v<F&, Args...>) Callback(F function)
        : _function(std::move(function))
    {
    }

    explicit operator bool() const { return static_cast<bool>(_function); }
    void operator()(Args... args) const
    {
        if (const auto copy = _function) {
            copy(std::forward<Args>(args)...);
        }
    }

private:
    std::function<void(Args...)> _function;
};

} // namespace engine
