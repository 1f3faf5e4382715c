/*
 * Each step takes at most one transition and then lets the base player advance whichever clip is
 * current. A fired trigger lasts until one step has searched the transitions, so it is gone
 * afterwards even if none of them used it.
 */
#include "engine/animation/Animator.h"

namespace engine {

Clip& Animator::AddState(Clip clip)
{
    if (_firstState.empty()) {
        _firstState = clip.Name();
    }
    return Add(std::move(clip));
}

void Animator::AddTransition(Transition transition)
{
    // Asking for the lengths makes a misspelt state fail here, and not in the middle of play.
    Length(transition.to);
    if (!transition.from.empty()) {
        Length(transition.from);
    }
    _transitions.push_back(std::move(transition));
}

int Animator::GetInt(const std::string& name) const
{
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? 0 : found->second;
}

void Animator::Animate()
{
    // The flag is only reset once a state exists, so an animator enabled while still empty enters
    // its first state later.
    if (!_firstState.empty() && std::exchange(_entering, false)) {
        Play(_firstState);
    }
    const auto taken = std::ranges::find_if(_transitions, [this](const Transition& way) { return applies(way); });
    _triggers.clear();
    if (taken != _transitions.end()) {
        Play(taken->to);
    }
    ClipPlayer::Animate();
}

bool Animator::applies(const Transition& transition) const
{
    // Without a `from`, the state being led to is left out, or its clip would restart on every
    // step while the conditions hold.
    const bool leadsOut = transition.from.empty() ? transition.to != State() : transition.from == State();
    if (!leadsOut || (transition.atEnd && !hasPlayedThrough())) {
        return false;
    }
    return std::ranges::all_of(transition.when, [this](const Condition& condition) {
        const bool fired = std::ranges::find(_triggers, condition.parameter) != _triggers.end();
        // A fired trigger counts as 1 and hides a stored number of the same name.
        return (fired ? 1 : GetInt(condition.parameter)) == condition.value;
    });
}

} // namespace engine
