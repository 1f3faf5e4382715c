#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

#include <optional>

namespace engine::ui {
class Text;
}

namespace classic {

class RewardMilestoneManager;
class UnlockEnemySlider;

/// How a classic run stands, as its dialogs show it: the score, the best score, and the bar towards the next enemy
/// with the reward milestones on it.
class RunStanding final : public engine::Component {
public:
    struct Layout {
        engine::Object& scores;
        engine::ui::Text& score;
        engine::ui::Text& best;
        UnlockEnemySlider& unlock;
        RewardMilestoneManager& milestones;
    };

    static RunStanding& Build(kit::Parent dialog);

    explicit RunStanding(const Layout& layout) : _view(layout) {}

    /// Without a score the bar is full and the score's text stays.
    void Show(std::optional<int> score, int milestoneIndex) const;
    void ShowScore(int score) const;
    const Layout& View() const { return _view; }

private:
    Layout _view;
};

} // namespace classic
