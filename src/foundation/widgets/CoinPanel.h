#pragma once

#include "engine/scene/Component.h"
#include "foundation/events/MessageBus.h"

namespace foundation {

class XText;

/// A coin counter that either follows the profile or counts the coins that are handed to it.
class CoinPanel final : public engine::Component, public Subscriber {
public:
    explicit CoinPanel(XText& coinValue) : _coinValue(coinValue) {}

    void Init(bool subscribe);
    /// Shows the profile's coins.
    void RefreshData();
    /// Changes only what is shown.
    void AddCoin(int amount);
    void OnHidden();

private:
    void OnEvent(const Event& event) override;
    void show(int coins);

    XText& _coinValue;
    int _currentCoin = 0;
};

} // namespace foundation
