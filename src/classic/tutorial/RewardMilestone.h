#pragma once

#include "foundation/screens/Controller.h"

#include <string>
#include <vector>

namespace engine::ui {
class Slider;
class Text;
} // namespace engine::ui

namespace foundation {
class Scroll;
}

namespace classic {

class ItemRewardMilestone;
class RewardBoxItem;
struct MilestonePrize;

/// The screen on which the profile's pending rewards are opened, at most five a round. A score counts up along a bar,
/// each box flies from its marker to its slot as the count passes it, and the player taps the boxes open.
class RewardMilestone final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        /// Grants everything at once and lists it, without boxes.
        bool IsCompensateOldUser = false;
        /// Where the count ends, if that is beyond the last box.
        int MaxScoreCount = 0;
    };

    struct Layout {
        foundation::Scroll& scroll;
        engine::ui::Text& title;
        engine::ui::Text& score;
        engine::ui::Slider& slider;
        engine::ui::Text& tapToContinue;
        engine::ui::Text& compensation;
        std::vector<ItemRewardMilestone*> markers;
        /// As many as a round can have, with the slots for one box, for two, and so on.
        std::vector<RewardBoxItem*> boxes;
        std::vector<std::vector<engine::Object*>> slots;
    };

    explicit RewardMilestone(Layout layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnKeyBack() override {}

    /// A touch anywhere but on a closed box.
    void OnPointerDown();

private:
    void Update() override;

    void clearRound();
    void initProcessRun();
    void setupSliderNumber(int page);
    void showCount();
    void triggerReceiveReward();
    void offerBoxes();
    void onBoxOpened(const MilestonePrize& prize);
    void showTapToContinue();
    void wobble();
    void compensate();
    void closeScene();
    void equipTutorialShuriken();

    Layout _layout;
    bool _isCompensation = false;
    std::string _autoEquipShurikenId;

    std::vector<int> _scoreMarks;
    int _numberMilestone = 0;
    int _totalRewardBox = 0;
    int _indexSlot = 0;
    int _numberRewardReceived = 0;

    bool _isCounting = false;
    int _countScore = 0;
    int _amountCount = 1;
    int _scoreMaxInRound = 0;
    int _maxScoreCount = 0;
    float _timeCountAnimationBox = 0.0f;
};

void BuildRewardMilestone(engine::Object& root);

} // namespace classic
