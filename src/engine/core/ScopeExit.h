#pragma once

#include <utility>

namespace engine {

/// Runs a function when its scope ends. In a task, that includes being stopped at a wait.
template <class F>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(F action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    F _action;
};

} // namespace engine
