#pragma once

#include "engine/core/Prefetch.h"
#include "engine/scene/Object.h"

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// The tree of all objects: loads named scenes into it, runs its components' hooks and carries out destruction.
class Scene {
public:
    /// Fills the root object, which bears the scene's name.
    using Builder = std::function<void(Object& root)>;
    enum class LoadMode { Alone, Additive };

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    /// Builds the scene at the start of the next frame. Loading it alone first destroys every root that is not kept.
    static void Load(std::string_view name, LoadMode mode);
    /// Game seconds since a scene was last loaded alone.
    static float TimeSinceLoad();

    static const std::vector<Object*>& Roots();
    /// Every `T` on an active object. It walks the whole tree: for set-up, tools and tests.
    template <class T>
    static std::vector<T*> FindAll()
    {
        std::vector<T*> all;
        for (const Object* root : Roots()) {
            if (root->IsActiveSelf()) {
                const std::vector<T*> below = root->FindAllInChildren<T>();
                all.insert(all.end(), below.begin(), below.end());
            }
        }
        return all;
    }
    template <class T>
    static T* Find()
    {
        const std::vector<T*> all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

private:
    friend class Component;
    friend class Engine;
    friend class Object;

    struct PendingLoad {
        std::string name;
        LoadMode mode = LoadMode::Alone;
    };

    void runLoads();
    void fixedUpdate();
    void update();
    void animate();
    void lateUpdate();
    void pause(bool paused);
    void quit();
    void runDestruction();
    void destroyEverything();

    void startPending();
    /// How many components ahead of the one whose hook runs are fetched: the loop waits on memory.
    static constexpr std::size_t HooksAhead = 4;
    void runPhase(Component::Phase phase, void (Component::*hook)());
    /// Shares the components' own animating out among the worker pool's threads, then runs the hooks of those that
    /// need the rest in their order.
    void runAnimatePhase();
    /// Closes the holes in a phase's list, keeping the order.
    void closeHoles(Component::Phase phase);
    static void moveListed(std::vector<Component*>& list, std::size_t from, std::size_t to, Component::Phase phase);
    void enlist(Component& component);
    void unlist(Component& component);
    void unlist(Component& component, Component::Phase phase);

    std::map<std::string, Builder, std::less<>> _builders;
    std::vector<PendingLoad> _loads;
    float _loadTime = 0.0f;
    std::vector<Object*> _roots;
    std::vector<Ref<Component>> _unstarted;
    /// The active components of each phase in the order of enabling, with holes until the phase next runs (or, for
    /// animating, until there are many).
    std::array<std::vector<Component*>, Component::PhaseCount> _phases;
    /// A share of the animating list: the components that have asked for their hook, and the holes met.
    struct alignas(CacheLine) AnimateShare {
        std::vector<Component*> left;
        std::size_t holes = 0;
    };
    std::vector<AnimateShare> _animateShares;
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

} // namespace engine
