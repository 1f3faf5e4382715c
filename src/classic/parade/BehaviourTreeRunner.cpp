/*
 * Parses an indented script into a tree of nodes and advances it by one tick per Update. Define
 * fills the table of tasks that Load checks each line against, so tasks must be defined before the
 * script is loaded. Each node stores its own status, and tick passes over those that have ended.
 * That is how a branch resumes at its running child without keeping an index. Reset and a finished
 * round of `repeat` rewind these statuses.
 */
#include "classic/parade/BehaviourTreeRunner.h"

#include "engine/scene/Object.h"

#include <iterator>
#include <sstream>

namespace classic {

using enum TaskStatus;

void BehaviourTreeRunner::Define(std::string name, std::size_t minArguments, std::size_t maxArguments,
                                 Function function)
{
    // A second definition of a name replaces the first, but nodes already parsed keep their own
    // copy of the old function.
    _definitions[std::move(name)] = {minArguments, maxArguments, std::move(function)};
}

void BehaviourTreeRunner::Load(std::string_view script)
{
    struct Level {
        std::size_t indent = 0;
        Node* node = nullptr;
    };
    // The root is a sequence by default, so several lines at the top level run in turn. An empty
    // script succeeds on the first update.
    Node root;
    std::vector<Level> ancestors;
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find('#'));
        // A tab counts as one character, just like a space. Including the carriage return lets
        // blank lines with Windows endings be skipped.
        const std::size_t indent = line.find_first_not_of(" \t\r");
        if (indent == std::string::npos) {
            continue;
        }
        // Indents on the stack strictly increase. For lines indented 0, 2, 4, 2, the last one pops
        // 4 and 2 and becomes a child of the first. The popping also drops any pointer to an
        // earlier sibling, which matters because emplace_back may move the siblings in memory.
        while (!ancestors.empty() && ancestors.back().indent >= indent) {
            ancestors.pop_back();
        }
        Node& parent = ancestors.empty() ? root : *ancestors.back().node;
        if (parent.kind == Kind::Task) {
            throw engine::InvalidOperation("A behaviour tree has a line below a task: " + line);
        }
        ancestors.push_back({indent, &parent.children.emplace_back(parseNode(line))});
    }
    // The tree is replaced only after the whole script has parsed, so an exception above leaves
    // the old one running.
    _root = std::move(root);
}

void BehaviourTreeRunner::Reset()
{
    // If a task calls this, the ticks still on the call stack write their statuses afterwards.
    // Reporting `Running` keeps them from marking a rewound node as ended.
    rewind(_root);
}

void BehaviourTreeRunner::Update()
{
    tick(_root);
}

BehaviourTreeRunner::Node BehaviourTreeRunner::parseNode(const std::string& line) const
{
    constexpr std::array<std::pair<std::string_view, Kind>, 5> Branches{{{"sequence", Kind::Sequence},
                                                                         {"fallback", Kind::Fallback},
                                                                         {"parallel", Kind::Parallel},
                                                                         {"mute", Kind::Mute},
                                                                         {"repeat", Kind::Repeat}}};
    Node node;
    std::istringstream words(line);
    std::string name;
    words >> name;
    node.task.Arguments.assign(std::istream_iterator<std::string>(words), {});
    const std::size_t count = node.task.Arguments.size();
    for (const auto& [word, kind] : Branches) {
        // A branch word counts only without arguments. "repeat 3" is looked up as a task instead,
        // and throws unless one of that name takes one argument.
        if (word == name && count == 0) {
            node.kind = kind;
            return node;
        }
    }
    const auto found = _definitions.find(name);
    if (found == _definitions.end() || count < found->second.minArguments || count > found->second.maxArguments) {
        throw engine::InvalidOperation("A behaviour tree has a line that fits no task: " + line);
    }
    node.kind = Kind::Task;
    node.function = found->second.function;
    return node;
}

void BehaviourTreeRunner::rewind(Node& node)
{
    node.status = Running;
    // What a task has stored in its Item is dropped as well, so it starts afresh; its arguments
    // stay.
    node.task.Item.reset();
    for (Node& child : node.children) {
        rewind(child);
    }
}

TaskStatus BehaviourTreeRunner::tick(Node& node)
{
    if (node.status == Running) {
        node.status = step(node);
    }
    return node.status;
}

TaskStatus BehaviourTreeRunner::step(Node& node)
{
    switch (node.kind) {
    case Kind::Task:
        return node.function(node.task);
    case Kind::Sequence:
        return inTurn(node, Succeeded);
    case Kind::Fallback:
        // The fallback goes on past failures, so it fails when all its children have failed, or
        // when it has none.
        return inTurn(node, Failed);
    case Kind::Parallel:
        return allAtOnce(node);
    case Kind::Mute:
        return inTurn(node, Succeeded) == Running ? Running : Succeeded;
    case Kind::Repeat:
        if (const TaskStatus status = inTurn(node, Succeeded); status != Succeeded) {
            return status;
        }
        // The rewind covers this node and everything below it, and the `Running` returned at the
        // end becomes its status. Only one round can finish per tick, so even an empty `repeat`
        // can't loop endlessly within a frame.
        rewind(node);
        break;
    }
    return Running;
}

TaskStatus BehaviourTreeRunner::inTurn(Node& node, TaskStatus goOnAfter)
{
    // Every tick walks from the first child, but ended ones only return their stored result. With
    // Succeeded, Running and a third child, a sequence steps the second and doesn't reach the
    // third. Several children can finish within one frame.
    for (Node& child : node.children) {
        if (const TaskStatus status = tick(child); status != goOnAfter) {
            return status;
        }
    }
    return goOnAfter;
}

TaskStatus BehaviourTreeRunner::allAtOnce(Node& node)
{
    TaskStatus result = Succeeded;
    for (Node& child : node.children) {
        const TaskStatus status = tick(child);
        if (status == Failed) {
            // A failure ends the branch at once, so the children after it get no tick in this
            // frame, nor in later ones until a rewind.
            return Failed;
        }
        if (status == Running) {
            result = Running;
        }
    }
    return result;
}

} // namespace classic
