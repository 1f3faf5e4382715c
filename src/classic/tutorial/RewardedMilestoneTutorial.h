#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine::ui {
class Slider;
}

namespace classic {

class ItemRewardMilestone;
class Score;
class UnlockEnemySlider;

/// The tutorial's bar, which fills with the score and ticks off the two rewards, at most one for each change.
class RewardedMilestoneTutorial final : public engine::Component {
public:
    RewardedMilestoneTutorial(engine::ui::Slider& bar, Score& score);

private:
    void onScoreChange();

    Score& _score;
    UnlockEnemySlider& _progress;
    std::vector<ItemRewardMilestone*> _markers;
    std::size_t _indexCheckScore = 0;
};

} // namespace classic
