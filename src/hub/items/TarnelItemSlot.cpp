/*
 * Draws one square of an item grid. Build makes the card once, and Setup can then be called again
 * and again to show another item.
 */
#include "hub/items/TarnelItemSlot.h"

#include "data/tables/items/DojoItem.h"
#include "foundation/utils/StringHelper.h"
#include "hub/items/Gear.h"
#include "kit/Kit.h"

namespace hub {

TarnelItemSlot& TarnelItemSlot::Build(kit::Parent parent)
{
    auto& card = kit::Card(parent, kit::Blue, {.size = {Size, Size}});
    kit::Glow(card, engine::White.WithAlpha(0.5f), 220);
    auto& icon = kit::Icon(card, "", 164, {.at = {0, 8}});
    auto& check = kit::Icon(card, "ui/check", 78, {.anchor = kit::TopRight, .at = {4, 6}});
    auto& tag = kit::Row(card, {.gap = 2}, {.anchor = kit::Bottom, .at = {0, 10}});
    kit::Icon(tag, "ui/coin", 46);
    auto& price = kit::Label(tag, "", kit::Caption.Sized(38));
    return card.GetObject().Add<TarnelItemSlot>({card, icon, check.GetObject(), price});
}

// A null gear stands for an empty slot: grey card, no picture, no price. Whether the item is
// equipped is the caller's word and is not checked against gear.
void TarnelItemSlot::Setup(const Gear* gear, bool equipped)
{
    const bool owned = gear && gear->IsOwned();
    // 0 stands for nothing to pay, whether the slot is empty or the item owned.
    const int price = gear && !owned ? gear->Item().Price : 0;
    // Equipped wins over owned; grey is left for items not owned and for empty slots.
    _parts.card.SetPicture(kit::CardPicture(equipped ? kit::Jade : owned ? kit::Blue : kit::Grey));
    _parts.icon.SetPicture(gear ? engine::Picture::Find(gear->Item().ImagePath) : engine::Picture());
    _parts.equippedCheck.SetActive(equipped);
    _parts.price.SetText(foundation::StringHelper::Grouped(price));
    // The label's parent is the tag row, so the coin icon disappears together with the number.
    _parts.price.GetObject().Parent()->SetActive(price > 0);
}

} // namespace hub
