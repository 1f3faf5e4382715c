#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/MessageBus.h"

namespace foundation {
class XText;
}

namespace common {

using foundation::XText;

/// A coin counter that either follows the profile or counts the coins that are handed to it.
class CoinPanel final : public engine::Component, public foundation::Subscriber {
public:
    explicit CoinPanel(XText& coinValue) : _coinValue(coinValue) {}

    void Init(bool subscribe);
    /// Shows the profile's coins, less those that are still on their way here.
    void RefreshData();
    /// Coins that the profile holds already and that will be handed to the counter when they arrive.
    void ExpectCoin(int amount);
    /// Changes only what is shown, and counts expected coins as arrived.
    void AddCoin(int amount);
    void OnHidden();

private:
    void OnEvent(const foundation::Event& event) override;
    void show(int coins);

    XText& _coinValue;
    int _currentCoin = 0;
    int _expectedCoin = 0;
};

} // namespace common
