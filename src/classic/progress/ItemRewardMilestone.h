#pragma once

#include "engine/scene/Component.h"
#include "kit/Place.h"

namespace engine::ui {
class Image;
}

namespace classic {

/// One marker of the milestone bar: a gift, a coin box, or a tick once it has been earned.
class ItemRewardMilestone final : public engine::Component {
public:
    static ItemRewardMilestone& Build(kit::Parent bar);

    explicit ItemRewardMilestone(engine::ui::Image& imgRewardBox) : _imgRewardBox(imgRewardBox) {}

    /// `fraction` is the marker's share of the way along the bar.
    void SetData(float fraction, bool isTier2, bool isEndItem);
    void CheckReceivedRewarded();

private:
    engine::ui::Image& _imgRewardBox;
};

} // namespace classic
