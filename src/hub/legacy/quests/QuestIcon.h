#pragma once

#include "kit/Place.h"

#include <string>

namespace engine {
class Rig;
}

namespace hub::legacy {

/// The badge on the older main menu's quest button: locked, a reward to claim, a new quest, waiting, or nothing.
class QuestIcon final : public engine::Component {
public:
    static constexpr std::string_view RigName = "ui/quest_badge";

    static QuestIcon& Build(kit::Parent parent, const kit::Place& place = {});
    explicit QuestIcon(engine::Rig& badge) : _badge(badge) {}

    /// Shows the badge that the quests call for now.
    void Init();
    void RegisterEvent();
    void UnregisterEvent();
    void PlayAnimUnlockQuest();
    const std::string& CurrentType() const { return _currentType; }

private:
    void updateIcon(const std::string& type);

    engine::Rig& _badge;
    std::string _currentType;
};

} // namespace hub::legacy
