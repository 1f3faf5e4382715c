#pragma once

#include "data/profile/ProfileData.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <optional>

namespace foundation {
class XButton;
class XImage;
class XText;
} // namespace foundation

namespace common {
class CoinCounter;
}

namespace classic {

struct MilestonePrize;

/// One box of the reward screen. A tap opens it: its prize springs out, is granted and is no longer pending.
class RewardBoxItem final : public engine::Component {
public:
    struct Layout {
        foundation::XButton& button;
        engine::Object& glow;
        engine::Object& itemBox;
        engine::Object& coinBox;
        engine::Object& effect;
        foundation::XImage& reward;
        foundation::XText& coinText;
        /// Coins fly below the one and to the other,
        engine::Object& effectRoot;
        common::CoinCounter& coinPanel;
        /// up the side of the screen that this stands on, clear of the words in between.
        engine::Object& coinLane;
    };

    explicit RewardBoxItem(const Layout& layout);

    engine::Event<const MilestonePrize&> OnOpened;
    /// Its coins have landed and the counter has counted them.
    engine::Event<> OnCoinsCounted;

    /// Closed, empty and not to be opened yet.
    void Reset();
    /// Puts the pending reward of that index into it.
    void SetIndexRewarded(int index);
    void SetImgTier(int tier);

    /// Also true until the screen lets it be opened.
    bool IsReceiveReward() const { return _isReceivedReward; }
    void SetIsReceiveReward(bool received) { _isReceivedReward = received; }
    /// From its opening until the counter has counted the coins that it paid.
    bool IsPayingOut() const { return _payingOut; }

private:
    void onBtnRewardBoxClick();
    void show(const MilestonePrize& prize);
    void grant(const MilestonePrize& prize);
    void flyCoins();

    Layout _layout;
    std::optional<data::ProfileData::RewardMilestone> _reward;
    bool _isReceivedReward = true;
    bool _payingOut = false;
    engine::Ref<engine::Object> _coins;
};

} // namespace classic
