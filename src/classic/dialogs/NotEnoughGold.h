#pragma once

#include "foundation/screens/Controller.h"
#include "foundation/widgets/XButton.h"

namespace common {
class AdCoins;
}

namespace classic {

/// Offers coins for a watched video when the player is short of them, and closes once they are counted.
class NotEnoughGold final : public foundation::Controller {
public:
    struct Layout {
        engine::Object& basePanel;
        /// Where the coins fly from.
        engine::Object& startPanel;
        foundation::XButton& watchAd;
        foundation::XButton& close;
        common::AdCoins& coins;
    };

    explicit NotEnoughGold(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnKeyBack() override;

private:
    void onWatchAd();
    void grantAdReward();
    void leave();

    Layout _layout;
    bool _isClose = false;
};

void BuildNotEnoughGold(engine::Object& root);

} // namespace classic
