#include "common/CoinPanel.h"

#include "data/profile/ProfileService.h"
#include "foundation/G.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/widgets/XText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace common {

void CoinPanel::Init(bool subscribe)
{
    OnHidden();
    _expectedCoin = 0;
    if (subscribe) {
        G::MessageBus().Subscribe(foundation::Topic::CoinChange, this);
    }
    RefreshData();
}

void CoinPanel::RefreshData()
{
    // Counting them now as well as when they land would show them twice.
    show(G::ProfileService().Coin() - _expectedCoin);
}

void CoinPanel::ExpectCoin(int amount)
{
    _expectedCoin += amount;
}

void CoinPanel::AddCoin(int amount)
{
    _expectedCoin = std::max(_expectedCoin - amount, 0);
    // The balance stops at the largest int, and so does what the panel counts up to.
    using Limits = std::numeric_limits<int>;
    show(static_cast<int>(std::clamp<std::int64_t>(std::int64_t{_currentCoin} + amount, Limits::min(), Limits::max())));
}

void CoinPanel::show(int coins)
{
    _currentCoin = coins;
    _coinValue.SetValue(foundation::StringHelper::Grouped(_currentCoin));
}

void CoinPanel::OnHidden()
{
    G::MessageBus().UnSubscribe(foundation::Topic::CoinChange, this);
}

void CoinPanel::OnEvent(const foundation::Event&)
{
    RefreshData();
}

} // namespace common
