/*
 * Keeps the shown count itself and pulls it to the profile's by adding the difference: 120 shown
 * against 150 in the profile adds 30.
 */
#include "foundation/widgets/CoinPanel.h"

#include "data/profile/ProfileService.h"
#include "foundation/G.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/widgets/XText.h"

namespace foundation {

void CoinPanel::Init(bool subscribe)
{
    // Unsubscribing first keeps a repeated Init from subscribing twice.
    OnHidden();
    if (subscribe) {
        G::MessageBus().Subscribe(Topic::CoinChange, this);
    }
    RefreshData();
}

void CoinPanel::RefreshData()
{
    AddCoin(G::ProfileService().Coin() - _currentCoin);
}

void CoinPanel::AddCoin(int amount)
{
    _currentCoin += amount;
    _coinValue.SetValue(StringHelper::Grouped(_currentCoin));
}

void CoinPanel::OnHidden()
{
    G::MessageBus().UnSubscribe(Topic::CoinChange, this);
}

void CoinPanel::OnEvent(const Event&)
{
    RefreshData();
}

} // namespace foundation
