#pragma once

#include "foundation/widgets/XButton.h"
#include "kit/Place.h"

#include <array>

namespace common {
class AdCoins;
}

namespace hub {

using common::AdCoins;

/// The menu's shop: coins for a watched video, and two packs that are not on sale yet.
class TarnelShopPage final : public engine::Component {
public:
    struct Layout {
        foundation::XButton& watchAd;
        std::array<foundation::XButton*, 2> packs;
        /// Where the coins fly from.
        engine::Object& startPanel;
        AdCoins& coins;
    };

    /// The page's object, inactive.
    static engine::Object& Build(kit::Parent canvas);

    explicit TarnelShopPage(const Layout& layout);

private:
    void OnEnable() override;
    void onWatchAd();

    Layout _layout;
};

} // namespace hub
