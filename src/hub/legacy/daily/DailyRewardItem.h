#pragma once

#include "data/tables/rewards/DailyRewardData.h"
#include "foundation/widgets/XButton.h"
#include "kit/Place.h"

namespace hub::legacy {

/// One day of the login calendar: still to come, waiting to be claimed, or received.
class DailyRewardItem final : public engine::Component {
public:
    struct Layout {
        engine::Object& effect;
        engine::Object& tickIcon;
        engine::ui::Text& day;
        engine::ui::Text& value;
        foundation::XButton& btnClaim;
        engine::ui::Image& valueIcon;
        engine::ui::Image& backgroundSlot;
    };

    static DailyRewardItem& Build(kit::Parent row, const data::DailyRewardData& data);

    DailyRewardItem(const Layout& layout, data::DailyRewardData data);

    /// Raised by a tap while the reward waits.
    engine::Event<DailyRewardItem&> OnClaim;

    const data::DailyRewardData& Data() const { return _data; }
    /// Otherwise the reward is stamina.
    bool PaysCoins() const;
    /// Coins grow with the kinds of enemy that the player has unlocked.
    int Amount() const;
    /// Where the picture of its reward stands, which the reward flies from.
    engine::Vec2 RewardPosition() const;
    void Refresh();

private:
    void claim();

    Layout _layout;
    data::DailyRewardData _data;
    bool _isAvailable = false;
};

} // namespace hub::legacy
