#include "engine/scene/Scene.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace engine {

void Scene::Register(std::string name, Builder builder)
{
    Shared<Scene>()._builders.insert_or_assign(std::move(name), std::move(builder));
}

bool Scene::IsRegistered(std::string_view name)
{
    return Shared<Scene>()._builders.contains(name);
}

void Scene::Load(std::string_view name, LoadMode mode)
{
    if (!IsRegistered(name)) {
        throw InvalidOperation(fmt::format("There is no scene named '{}'", name));
    }
    Shared<Scene>()._loads.push_back({std::string(name), mode});
}

float Scene::TimeSinceLoad()
{
    return Time::Now() - Shared<Scene>()._loadTime;
}

const std::vector<Object*>& Scene::Roots()
{
    return Shared<Scene>()._roots;
}

void Scene::runLoads()
{
    for (const PendingLoad& load : std::exchange(_loads, {})) {
        if (load.mode == LoadMode::Alone) {
            for (Object* root : _roots) {
                if (!root->_kept) {
                    root->Destroy();
                }
            }
            runDestruction();
            _loadTime = Time::Now();
        }
        try {
            _builders.at(load.name)(Object::Create(load.name));
        } catch (const std::exception& error) {
            // Whoever waits for the scene would wait for ever.
            Engine::Fail(fmt::format("The scene '{}' cannot be built: {}", load.name, error.what()));
        }
    }
}

void Scene::fixedUpdate()
{
    runPhase(Component::FixedPhase, &Component::FixedUpdate);
}

void Scene::update()
{
    runPhase(Component::UpdatePhase, &Component::Update);
}

void Scene::animate()
{
    runAnimatePhase();
}

void Scene::lateUpdate()
{
    runPhase(Component::LatePhase, &Component::LateUpdate);
}

// Newest first, here and on quitting: a screen fills its record before the older service that saves it is told.
void Scene::pause(bool paused)
{
    const std::vector<Component*> all = FindAll<Component>();
    std::for_each(all.rbegin(), all.rend(), [&](Component* each) { Guarded([&] { each->OnAppPause(paused); }); });
}

void Scene::quit()
{
    const std::vector<Component*> all = FindAll<Component>();
    std::for_each(all.rbegin(), all.rend(), [](Component* each) { Guarded([&] { each->OnAppQuit(); }); });
}

void Scene::runDestruction()
{
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        // Everything is told before anything is freed, and being told may doom more.
        std::size_t objectsTold = 0;
        std::size_t componentsTold = 0;
        while (objectsTold < _doomedObjects.size() || componentsTold < _doomedComponents.size()) {
            if (componentsTold < _doomedComponents.size()) {
                if (Component* component = _doomedComponents[componentsTold++].Get()) {
                    component->shutDown();
                }
            } else if (Object* object = _doomedObjects[objectsTold++].Get()) {
                object->shutDown();
            }
        }
        // Once more, for whatever those callbacks added to or moved under a doomed object.
        for (std::size_t i = 0; i < objectsTold; ++i) {
            if (Object* object = _doomedObjects[i].Get()) {
                object->shutDown();
            }
        }
        if (objectsTold < _doomedObjects.size() || componentsTold < _doomedComponents.size()) {
            continue;
        }

        const auto objects = std::exchange(_doomedObjects, {});
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                auto& list = component->_object->_components;
                const auto place = std::ranges::find(list, component, &std::unique_ptr<Component>::get);
                const std::unique_ptr<Component> owned = std::move(*place);
                list.erase(place);
                component->_object->refreshDrawRoles();
                component->expireRefs();
            }
        }
        for (const Ref<Object>& doomed : objects) {
            if (Object* object = doomed.Get()) {
                object->expireAllRefs();
                delete object;
            }
        }
    }
}

void Scene::destroyEverything()
{
    // What is kept across loads serves the rest, so it goes last, newest first.
    while (!_roots.empty()) {
        for (Object* root : _roots) {
            if (!root->_kept) {
                root->Destroy();
            }
        }
        if (_doomedObjects.empty()) {
            std::for_each(_roots.rbegin(), _roots.rend(), [](Object* root) { root->Destroy(); });
        }
        runDestruction();
    }
}

void Scene::startPending()
{
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        if (component && component->_active && !component->_started) {
            component->_started = true;
            enlist(*component);
            Guarded([&] { component->OnStart(); });
        }
    }
    _unstarted.clear();
}

void Scene::runPhase(Component::Phase phase, void (Component::*hook)())
{
    startPending();
    std::vector<Component*>& list = _phases[phase];
    // The holes are closed in the same pass that runs the hooks, so that each component is read once. What a hook
    // unlists or enlists goes by the indexes, which are right at every moment: a component moves down to `kept`
    // before its hook runs, and what is enlisted meanwhile waits at the end until the next run.
    const std::size_t count = list.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + HooksAhead < count) {
            __builtin_prefetch(list[i + HooksAhead]);
        }
        Component* component = list[i];
        if (!component) {
            continue;
        }
        moveListed(list, i, kept++, phase);
        Guarded([&] { (component->*hook)(); });
    }
    for (std::size_t i = count; i < list.size(); ++i) {
        if (list[i]) {
            moveListed(list, i, kept++, phase);
        }
    }
    list.resize(kept);
}

void Scene::runAnimatePhase()
{
    // Waking the helpers costs more than it saves until the list holds a few thousand rigs and emitters, as a
    // crowded fight's does (docs/speed.md); then a share of a few dozen is worth a helper's taking.
    constexpr std::size_t WorthSharing = 2500;
    constexpr std::size_t ComponentsPerShare = 64;
    constexpr std::size_t SharesPerLane = 4;
    WorkerPool& pool = Shared<WorkerPool>();
    if (pool.Helpers() == 0 || _phases[Component::AnimatePhase].size() < WorthSharing) {
        runPhase(Component::AnimatePhase, &Component::Animate);
        return;
    }
    startPending();
    std::vector<Component*>& list = _phases[Component::AnimatePhase];
    const std::size_t count = list.size();
    const std::size_t shares =
        std::clamp<std::size_t>(count / ComponentsPerShare, 1, std::size_t(pool.Helpers() + 1) * SharesPerLane);
    if (_animateShares.size() < shares) {
        _animateShares.resize(shares);
    }
    pool.Run(int(shares), [&](int task) {
        AnimateShare& share = _animateShares[std::size_t(task)];
        share.left.clear();
        share.holes = 0;
        const std::size_t end = count * std::size_t(task + 1) / shares;
        for (std::size_t i = count * std::size_t(task) / shares; i < end; ++i) {
            if (i + HooksAhead < end) {
                __builtin_prefetch(list[i + HooksAhead]);
            }
            Component* component = list[i];
            if (!component) {
                ++share.holes;
            } else if (!component->AnimateApart()) {
                share.left.push_back(component);
            }
        }
    });
    // In the order of the list. One that a hook has unlisted meanwhile is passed over, and so is one listed anew,
    // which waits at the end until the next frame as it would for any phase.
    std::size_t holes = 0;
    for (std::size_t task = 0; task < shares; ++task) {
        holes += _animateShares[task].holes;
        for (Component* component : _animateShares[task].left) {
            const std::int32_t index = component->_phaseIndex[Component::AnimatePhase];
            if (index >= 0 && std::size_t(index) < count) {
                Guarded([&] { component->Animate(); });
            }
        }
    }
    // Closing them here would touch every component after the first hole; they are let grow for a while.
    if (holes * 4 > count) {
        closeHoles(Component::AnimatePhase);
    }
}

void Scene::closeHoles(Component::Phase phase)
{
    std::vector<Component*>& list = _phases[phase];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]) {
            moveListed(list, i, kept++, phase);
        }
    }
    list.resize(kept);
}

void Scene::moveListed(std::vector<Component*>& list, std::size_t from, std::size_t to, Component::Phase phase)
{
    if (from != to) {
        list[to] = std::exchange(list[from], nullptr);
        list[to]->_phaseIndex[phase] = static_cast<std::int32_t>(to);
    }
}

void Scene::enlist(Component& component)
{
    if (!component._started) {
        _unstarted.emplace_back(component);
        return;
    }
    for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
        if (component._phaseIndex[phase] == Component::Unlisted) {
            component._phaseIndex[phase] = static_cast<std::int32_t>(_phases[phase].size());
            _phases[phase].push_back(&component);
        }
    }
}

void Scene::unlist(Component& component)
{
    for (std::size_t phase = 0; phase < _phases.size(); ++phase) {
        unlist(component, static_cast<Component::Phase>(phase));
    }
}

void Scene::unlist(Component& component, Component::Phase phase)
{
    std::int32_t& index = component._phaseIndex[phase];
    if (index >= 0) {
        _phases[phase][index] = nullptr;
        index = Component::Unlisted;
    }
}

} // namespace engine
