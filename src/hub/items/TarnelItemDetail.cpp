/*
 * Shows one item and carries out buying, equipping and upgrading it. The opener passes the item
 * and a callback in Args, which OnActive keeps for the button handlers. A purchase or an upgrade
 * changes the profile first and then goes through paid, which reports it, starts the short rest,
 * notifies the opener and redraws the popup. Equipping closes the popup instead.
 */
#include "hub/items/TarnelItemDetail.h"

#include "data/profile/ProfileService.h"
#include "data/tables/DataService.h"
#include "engine/animation/Tweens.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/widgets/Widgets.h"
#include "services/tracking/TrackingManager.h"

namespace hub {

using data::DataService;
using foundation::SceneManager;
using foundation::StringHelper::Grouped;
using services::TrackingManager;

namespace {
// After a payment the buttons rest this long, so that a double tap does not pay again.
constexpr float SettleSeconds = 0.3f;
} // namespace

TarnelItemDetail::TarnelItemDetail(const Layout& layout) : _layout(layout)
{
    _layout.close.OnClicked.Subscribe(this, &TarnelItemDetail::OnKeyBack);
    _layout.buy.OnClicked.Subscribe(this, &TarnelItemDetail::onBuy);
    _layout.equip.OnClicked.Subscribe(this, &TarnelItemDetail::onEquip);
    _layout.upgrade.OnClicked.Subscribe(this, &TarnelItemDetail::onUpgrade);
}

void TarnelItemDetail::OnActive(const foundation::DataPtr&)
{
    _args = Argument<Args>();
    if (!_args) {
        throw engine::InvalidOperation("The item detail was opened without an item");
    }
    UpdateDetailView(_args->Item);
}

void TarnelItemDetail::UpdateDetailView(const Gear& gear)
{
    _layout.title.SetText(gear.Item().Name);
    _layout.description.SetText(gear.Item().Description);
    _layout.icon.SetPicture(engine::Picture::Find(gear.Item().ImagePath));
    updateStatRow(gear);
    refreshButtonStates(gear);
}

void TarnelItemDetail::updateStatRow(const Gear& gear)
{
    // An item not owned has level 0 and is shown with its level 1 figures.
    const int level = std::max(1, gear.Level());
    _layout.statRow.SetActive(gear.Kind() != Category::Mask);
    if (gear.Kind() == Category::Shuriken) {
        // The cast holds because Gear::Catalogue pairs each category with its own table. A Gear
        // built with the wrong category would break it.
        const auto& shuriken = static_cast<const data::Shuriken&>(gear.Item());
        _layout.statIcon.SetPicture("ui/shuriken");
        _layout.statLabel.SetText(fmt::format("Bounces Lv. {}", level));
        _layout.statValue.SetText(fmt::format("{} <color=green>+{}</color>",
                                              DataService::GetShurikenBouncesAtLevel(&shuriken, level),
                                              shuriken.BouncePerLevel));
    } else if (gear.Kind() == Category::Katana) {
        const auto& katana = static_cast<const data::Katana&>(gear.Item());
        _layout.statIcon.SetPicture("ui/sword");
        _layout.statLabel.SetText(fmt::format("Damage Lv. {}", level));
        _layout.statValue.SetText(
            std::to_string(engine::RoundToInt(DataService::GetKatanaDamageAtLevel(&katana, level))));
    }
}

void TarnelItemDetail::refreshButtonStates(const Gear& gear)
{
    // A row priced -1 is neither owned for free nor for sale, so it gets no Buy button.
    _layout.buy.GetObject().SetActive(!gear.IsOwned() && gear.Item().Price > 0);
    widgets::PartsOf(_layout.buy).price->SetText(Grouped(gear.Item().Price));
    _layout.equip.GetObject().SetActive(gear.IsOwned() && !gear.IsEquipped());
    // Stays visible but disabled at the top level, where its price reads MAX.
    _layout.upgrade.GetObject().SetActive(gear.IsOwned() && gear.IsUpgradable());
    _layout.upgrade.SetEnable(gear.CanUpgrade());
    widgets::PartsOf(_layout.upgrade).price->SetText(gear.CanUpgrade() ? Grouped(gear.UpgradePrice()) : "MAX");
    // An equipped item that can be upgraded shows only the Upgrade button, without the note.
    _layout.equippedNote.SetActive(gear.IsEquipped() && !gear.IsUpgradable());
}

// The conditions run in order: canPay may open a popup, so ownership comes first, and Add changes
// the profile, so it comes last. Coins are taken only if Add really listed the item. A second tap
// finds the item owned and stops, which is why the rest period is not checked here.
void TarnelItemDetail::onBuy()
{
    const Gear& gear = _args->Item;
    const int price = gear.Item().Price;
    if (!gear.IsOwned() && canPay(price) && gear.Add()) {
        G::ProfileService().ConsumeCoin(price);
        paid("purchase_", price);
    }
}

void TarnelItemDetail::onEquip()
{
    // Buying can put Equip up at once; the rest keeps the second tap of a double tap on Buy from
    // equipping the item and closing the popup.
    if (_args->Item.IsOwned() && !isSettling()) {
        _args->Item.Equip();
        SceneManager::Close();
    }
}

void TarnelItemDetail::onUpgrade()
{
    const Gear& gear = _args->Item;
    // Read before the upgrade, because the price follows the current level and would be that of
    // the next step afterwards.
    const int price = gear.UpgradePrice();
    if (gear.CanUpgrade() && !isSettling() && canPay(price)) {
        G::ProfileService().UpgradeItem(gear.Item().Id, price, gear.Level() + 1);
        paid("upgrade_", price);
    }
}

bool TarnelItemDetail::isSettling() const
{
    return engine::Time::RealNow() < _settledAt;
}

// Being short of coins opens the popup and gives false. A price of -1 passes that check, even with
// 0 coins, and is turned down silently by the last line.
bool TarnelItemDetail::canPay(int price)
{
    if (G::ProfileService().Coin() < price) {
        SceneManager::Popup(C::Scenes::TarnelNotEnoughGold, true);
        return false;
    }
    // A table row without a price reads as -1: such a thing is not for sale.
    return price >= 0;
}

// Expects the profile to be changed already: the balance it reports and the view it redraws are
// both read from there.
void TarnelItemDetail::paid(const std::string& purpose, int price)
{
    const std::string kind = purpose + _args->Item.KindName();
    TrackingManager::TrackSpendVirtualCurrency("coins", price, kind, "n/a");
    TrackingManager::TrackBiResourceEvent("sink", "n/a", kind, "coins", price, "n/a", G::ProfileService().Coin());
    // Real time, like the punch below, so the rest does not depend on game time.
    _settledAt = engine::Time::RealNow() + SettleSeconds;
    engine::tween::PunchScale(_layout.icon.GetObject(), {0.3f, 0.3f}, SettleSeconds).OnRealTime();
    _args->OnChanged();
    UpdateDetailView(_args->Item);
}

} // namespace hub
