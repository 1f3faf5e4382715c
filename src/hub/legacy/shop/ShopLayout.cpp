/*
 * Builds the shop screen and the cells of its list, and connects their parts to `Shop` and
 * `ShopItem`. `BuildShop` gives the list `ShopItem::Build` as its template. Texts and pictures
 * start as placeholders, which `SetItemData` replaces when the shop fills its list.
 */
#include "common/CoinPanel.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "hub/legacy/RewardFlights.h"
#include "hub/legacy/shop/Shop.h"

namespace hub::legacy {

void ShopItem::Build(engine::Object& object)
{
    kit::Put(object, {.size = {kit::Full, 250}});
    auto& card = kit::Panel(object, {.margin = {60, 0}});
    auto& stage = kit::Box(card, {.anchor = kit::Left, .at = {30, 6}, .size = {220, 220}});
    // The order is a contract with `ShopItem::SetItemData`: the first colour is the free pack's,
    // and the five after it go with "package2" to "package6". All six lie on the same stage, and
    // filling the cell leaves at most one active.
    std::vector<engine::Object*> lights;
    for (const engine::Color color : {kit::color::Sky, kit::color::Gold, kit::color::Jade, kit::color::Blossom,
                                      kit::color::Gold, kit::color::Vermilion}) {
        lights.push_back(&kit::Rays(stage, color.WithAlpha(0.7f), 240).GetObject());
    }
    auto& icon = kit::Icon(stage, "", 190);
    auto& coins =
        kit::Label(card, "", kit::Strong.Sized(60).Left(), {.anchor = kit::Left, .at = {270, 8}, .size = {330, 90}});
    auto& button = widgets::Button(card, "Buy", kit::Jade, {.anchor = kit::Right, .at = {-44, 4}, .size = {290, 130}});
    auto& countdown =
        kit::Pill(card, "ui/clock", "", {.anchor = kit::BottomLeft, .at = {270, 22}, .size = {300, kit::Auto}});
    auto& notice = kit::Badge(button, "!", kit::Primary, {.anchor = kit::TopRight, .at = {18, 22}});
    auto& bestValue = kit::Tag(card, "BEST VALUE", kit::Primary, {.anchor = kit::TopRight, .at = {-50, 18}});
    // The price is written into the button's own caption, so "Buy" gives way to a price or to the
    // word for watching.
    object.Add<ShopItem>(Layout{.coinText = coins,
                                .priceText = *widgets::PartsOf(button).caption,
                                .icon = icon,
                                .button = button,
                                .countdown = countdown.GetObject(),
                                .countdownText = countdown.Text,
                                .giftNoticeIcon = notice.GetObject(),
                                .bestValue = bestValue.GetObject(),
                                .lights = std::move(lights)});
}

void BuildShop(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Backdrop(canvas);
    auto& page = kit::Box(canvas);
    kit::Ribbon(page, "SHOP", kit::Primary, {.anchor = kit::Top, .at = {0, -190}});
    // Uses the constant that `Shop::onShopItemBuy` halves to find the middle of the gap; a
    // different number here would send the coins across the cards.
    auto& scroll = kit::ScrollList(page, {.gap = ShopItem::Gap, .align = kit::Top},
                                   {.anchor = kit::Top, .at = {0, -400}, .size = {kit::Full, 1410}});
    auto& coins = kit::Pill(page, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});
    // The coin panel is added to the pill's icon, not to the pill, so the position of its object,
    // where the flight ends, is the icon itself. The effects box is a child of the canvas, outside
    // the page that the screen is given to animate.
    const Shop::Layout layout{
        .shopItemList = page.Add<foundation::XList<ShopItem>>(foundation::Template{"Pack", ShopItem::Build},
                                                              kit::Parent(scroll).Get()),
        .closeBtn = widgets::IconButton(page, "ui/back", kit::Quiet,
                                        {.name = "Close", .anchor = kit::TopLeft, .at = {40, -40}}),
        .coinPanel = coins.Icon->GetObject().Add<common::CoinPanel>(widgets::AsText(coins.Text)),
        .coinPill = coins,
        .flights = kit::Box(canvas, {.name = "Effects"}).Add<RewardFlights>()};
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(root.Add<Shop>(layout), page);
}

} // namespace hub::legacy
