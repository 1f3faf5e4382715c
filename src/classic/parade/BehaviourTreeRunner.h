#pragma once

#include "classic/parade/TreeTask.h"
#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <string_view>

namespace classic {

/// Runs a behaviour tree once through, a step on every frame for which it is enabled. A script has one node a line,
/// with its children indented below it; `#` starts a comment. A node is a task with its arguments, or one of:
///
/// - `sequence`: its children in turn, until one fails
/// - `fallback`: its children in turn, until one succeeds
/// - `parallel`: all at once, until one fails or all have succeeded
/// - `mute`: a sequence that succeeds however it ends
/// - `repeat`: a sequence that starts over on the frame after it succeeds
class BehaviourTreeRunner final : public engine::Component {
public:
    using Function = std::function<TaskStatus(TreeTask&)>;

    /// Offers a task to the scripts that are loaded afterwards.
    void Define(std::string name, std::size_t minArguments, std::size_t maxArguments, Function function);
    /// Throws for an unknown task, a wrong number of arguments or a misplaced line, and then keeps the tree it had.
    void Load(std::string_view script);
    /// Back to the start. A task may call this if it then reports `Running`.
    void Reset();

    TaskStatus Status() const { return _root.status; }

private:
    enum class Kind { Task, Sequence, Fallback, Parallel, Mute, Repeat };

    struct Definition {
        std::size_t minArguments = 0;
        std::size_t maxArguments = 0;
        Function function;
    };

    struct Node {
        Kind kind = Kind::Sequence;
        Function function;
        TreeTask task;
        std::vector<Node> children;
        /// A node that has ended keeps its result until its parent starts over.
        TaskStatus status = TaskStatus::Running;
    };

    void Update() override;

    Node parseNode(const std::string& line) const;
    static void rewind(Node& node);
    static TaskStatus tick(Node& node);
    static TaskStatus step(Node& node);
    static TaskStatus inTurn(Node& node, TaskStatus goOnAfter);
    static TaskStatus allAtOnce(Node& node);

    std::map<std::string, Definition> _definitions;
    Node _root;
};

} // namespace classic
