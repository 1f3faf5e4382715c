#pragma once

#include "engine/animation/ClipPlayer.h"

#include <map>

namespace engine {

/// A small state machine whose states are its clips, steered by named parameters that start at false or 0. Whenever it
/// is enabled it starts over in the state added first. A state leaves alone what its clip does not key.
class Animator final : public ClipPlayer {
public:
    /// `{"ready"}` holds for a true flag or a fired trigger, `{"ready", false}` and `{"select", 2}` for those values.
    struct Condition {
        std::string parameter;
        int value = 1;
    };

    struct Transition {
        /// Empty for any state other than `to`.
        std::string from;
        std::string to;
        /// All must hold.
        std::vector<Condition> when;
        /// Not before the state's clip has played through.
        bool atEnd = false;
    };

    using ClipPlayer::ClipPlayer;

    Clip& AddState(Clip clip);
    /// Between states that have been added. Each frame the first transition that applies is taken.
    void AddTransition(Transition transition);

    void SetBool(const std::string& name, bool value) { SetInt(name, value ? 1 : 0); }
    bool GetBool(const std::string& name) const { return GetInt(name) != 0; }
    void SetInt(const std::string& name, int value) { _parameters[name] = value; }
    int GetInt(const std::string& name) const;
    /// True for the animator's next step only.
    void SetTrigger(const std::string& name) { _triggers.push_back(name); }

    std::string_view State() const { return CurrentClip(); }

private:
    void OnEnable() override { _entering = true; }
    void Animate() override;
    bool applies(const Transition& transition) const;

    std::string _firstState;
    std::vector<Transition> _transitions;
    std::map<std::string, int> _parameters;
    std::vector<std::string> _triggers;
    bool _entering = true;
};

} // namespace engine
