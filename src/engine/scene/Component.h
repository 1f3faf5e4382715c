#pragma once

#include "engine/core/Owner.h"
#include "engine/core/TaskGroup.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {

class Object;

/// What a component is to the drawing, which walks the whole tree every frame and so cannot afford casts.
enum class DrawRole : std::uint8_t { None, Renderer, Canvas, Group, Clip };

/// A piece of behaviour on an `Object`, made with `Object::Add`. Collaborators come in through the constructor, in
/// which `GetObject()` already works. The engine calls the private hooks that a component overrides.
class Component : public Owner {
public:
    Object& GetObject() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an object that is active in the tree.
    bool IsActive() const { return _active; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();
    bool IsBeingDestroyed() const;

    /// Starts a task that is stopped when the object is deactivated. On an inactive object nothing starts.
    TaskHandle StartRoutine(Task<> routine);
    void StopAllRoutines()
    {
        if (_taskGroups) {
            _taskGroups->routines.Cancel();
        }
    }
    /// Starts a task that runs, active or not, until the component is destroyed.
    TaskHandle StartTask(Task<> task) { return taskGroups().tasks.Start(std::move(task)); }

    DrawRole RoleInDrawing() const { return _drawRole; }

protected:
    Component();
    explicit Component(DrawRole role) : Component() { _drawRole = role; }

private:
    friend class Object;
    friend class Scene;

    enum Phase : std::uint8_t { FixedPhase, UpdatePhase, AnimatePhase, LatePhase, PhaseCount };
    static constexpr std::int32_t Unlisted = -1;
    /// The phase's hook is not overridden; the default hook says so the first time it is called.
    static constexpr std::int32_t Unwanted = -2;

    /// Inside `Object::Add`, right after the constructor, whether or not the object is active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void FixedUpdate() { optOut(FixedPhase); }
    virtual void Update() { optOut(UpdatePhase); }
    /// After tasks and tweens: where rigs, clips and particles advance.
    virtual void Animate() { optOut(AnimatePhase); }
    /// Before any component's `Animate`, and on any of the worker pool's threads: such of the frame's animating as
    /// reads and writes only the component's own state and what no hook changes, such as the clocks. True when that
    /// was all of it, so that `Animate` is not called this frame; false, with nothing changed, to have it called in
    /// its turn. It must not throw.
    virtual bool AnimateApart() { return false; }
    virtual void LateUpdate() { optOut(LatePhase); }
    virtual void OnDisable() {}
    /// Everything destroyed in the same frame can still be reached here, which is not so in a destructor.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}
    /// The object has a new parent, or a new place among its siblings.
    virtual void OnParentChanged() {}

    /// Made when the component first starts a task. Most never do, and the walks of the tree read components by the
    /// thousand: without them a component is half as long, and a renderer's own fields come right after the flags
    /// that the walk reads with them.
    struct TaskGroups {
        TaskGroup routines;
        TaskGroup tasks;
    };

    void optOut(Phase phase);
    void refreshActive();
    void shutDown();
    TaskGroups& taskGroups();

    Object* _object = nullptr;
    std::array<std::int32_t, PhaseCount> _phaseIndex{Unlisted, Unlisted, Unlisted, Unlisted};
    std::unique_ptr<TaskGroups> _taskGroups;
    // Last, next to the fields of a renderer.
    DrawRole _drawRole = DrawRole::None;
    bool _enabled = true;
    bool _created = false;
    bool _active = false;
    bool _started = false;
    bool _doomed = false;
    bool _shutDown = false;
};

} // namespace engine
