#pragma once

#include "foundation/screens/Controller.h"
#include "foundation/widgets/XButton.h"

namespace classic {
class StaminaManager;
}

namespace common {
class CoinPanel;
}

namespace kit {
class Plate;
}

namespace hub::legacy {

class DailyRewardItem;
class RewardFlights;

/// The login calendar. Each day on which the player comes back opens the next reward, which then waits until claimed.
class DailyReward final : public foundation::Controller {
public:
    struct Layout {
        common::CoinPanel& coinPanel;
        classic::StaminaManager& staminaManager;
        /// The counters' pills, whose icons the rewards fly to.
        kit::Plate& coinPill;
        kit::Plate& staminaPill;
        foundation::XButton& closeBtn;
        /// One for each row of the table.
        std::vector<DailyRewardItem*> items;
        RewardFlights& flights;
    };

    explicit DailyReward(Layout layout) : _layout(std::move(layout)) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;

private:
    void onClaim(DailyRewardItem& item);

    Layout _layout;
};

void BuildDailyReward(engine::Object& root);

} // namespace hub::legacy
