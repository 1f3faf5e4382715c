#pragma once

#include <any>
#include <string>
#include <vector>

namespace classic {

enum class TaskStatus { Running, Succeeded, Failed };

constexpr TaskStatus SucceedIf(bool condition)
{
    return condition ? TaskStatus::Succeeded : TaskStatus::Failed;
}

/// One use of a task in a behaviour tree, as the task's function sees it on every frame for which it runs.
struct TreeTask {
    std::vector<std::string> Arguments;
    /// The task's own data, empty on its first frame.
    std::any Item;

    /// These throw for an argument that is not such a number.
    int Int(std::size_t index) const;
    float Float(std::size_t index) const;
};

} // namespace classic
