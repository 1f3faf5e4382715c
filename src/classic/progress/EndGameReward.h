#pragma once

#include "engine/core/Math.h"
#include "foundation/screens/Controller.h"

namespace data {
struct EndGameRewardData;
}

namespace common {
class CoinPanel;
}
namespace foundation {
class AuraEffect;
class XButton;
class XText;
} // namespace foundation

namespace classic {

class StaminaManager;

/// The offer after a classic run: within a short countdown, a video multiplies the run's coins or pays a purse, and
/// perhaps stamina. A prize that is declined is offered again next time; one that runs out is lost.
class EndGameReward final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        /// The coins earned in the run.
        int Gold = 0;
        bool OpenInMainMenu = false;
    };

    struct Layout {
        foundation::XButton& watchBtn;
        foundation::XButton& closeBtn;
        foundation::XText& gold;
        foundation::XText& stamia;
        foundation::XText& countdown;
        engine::Object& stamiaPanel;
        common::CoinPanel& coinPanel;
        StaminaManager& staminaManager;
        foundation::AuraEffect& coinAuraEffect;
        foundation::AuraEffect& stamiaAuraEffect;
        engine::Object& effectRoot;
    };

    explicit EndGameReward(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override {}

private:
    void showReward() const;
    int rewardCoins() const;
    void showCountdown(int seconds) const;
    engine::Task<> countDown(float seconds);
    void watchAd();
    engine::Task<> settleVideo(bool rewarded);
    void receiveReward();
    void fly(int& amount, engine::Vec2 from, engine::Vec2 to, bool isStamina);
    void spendOffer() const;
    void enableButtons(bool enable) const;
    void closeScene();

    Layout _layout;
    const data::EndGameRewardData* _rewardData = nullptr;
    /// The coins of the run, and then those of the reward.
    int _earnGold = 0;
    int _earnStamia = 0;
    bool _openInMainMenu = false;
    /// The countdown, and later what follows the video.
    engine::TaskGroup _offer;
};

void BuildEndGameReward(engine::Object& root);

} // namespace classic
