/*
 * Builds the shop page: a ribbon, the free coins offer and two packs in one column, with the
 * shared page frame on top. The page ends up inactive and comes alive when the menu's ShowTab
 * activates it. The order at the end matters: the frame yields the coin counter, AdCoins needs the
 * counter, and the page's component needs AdCoins.
 */
#include "common/AdCoins.h"
#include "foundation/widgets/Widgets.h"
#include "hub/PageFrame.h"
#include "hub/TarnelShopPage.h"

namespace hub {

using engine::Object;

namespace {

foundation::XButton& pack(Object& row, std::string_view name, std::string_view picture, kit::Tone tone)
{
    auto& card = kit::AsColumn(kit::Card(row, tone, {.size = {440, 500}}), {.gap = 14, .padding = 28});
    kit::Label(card, name, kit::Caption.Sized(50));
    kit::Glow(card, kit::color::Cream.WithAlpha(0.6f), 380, {.anchor = kit::Centre, .at = {0, 30}});
    kit::Icon(card, picture, 240);
    // Both buttons read the same, so each takes its pack's name as its object name.
    return widgets::Button(card, "Soon", kit::Quiet, {.name = name, .size = {300, 112}});
}

} // namespace

Object& TarnelShopPage::Build(kit::Parent canvas)
{
    auto& page = kit::Box(canvas, {.name = "ShopPage"});
    kit::Backdrop(page);
    // Low enough to leave the banner's strip above the tabs free.
    auto& offers = kit::Column(page, {.gap = 28}, {.anchor = kit::Top, .at = {0, -190}});
    kit::Ribbon(offers, "Shop", kit::Primary, {.size = {620, 170}});

    auto& offer = kit::AsColumn(kit::DarkPanel(offers, {.size = {920, 680}}), {.gap = 10, .padding = 36});
    kit::Rays(offer, kit::color::Gold.WithAlpha(0.35f), 600, {.anchor = kit::Centre, .at = {0, 30}});
    kit::Label(offer, "Free coins", kit::Heading.In(kit::color::Gold));
    auto& prize = kit::Icon(offer, "items/package2", 270);
    // Reads the amount from AdCoins, which also does the granting, instead of repeating a number
    // here.
    kit::Label(offer, fmt::format("+{}", common::AdCoins::Amount()), kit::Heading.Sized(72));
    auto& watchAd = widgets::Button(offer, "Watch ad", {kit::Jade, "ui/video"});

    auto& packs = kit::Row(offers, {.gap = 40});
    const std::array packButtons{&pack(packs, "Coin sack", "items/package3", kit::Blue),
                                 &pack(packs, "Coin chest", "items/package5", kit::Purple)};

    common::CoinCounter& counter = BuildPageFrame(page, TarnelMainMenu::Tab::Shop);
    auto& coins = kit::Box(page, {.name = "Effects"}).Add<common::AdCoins>(counter);
    // Switched off before the component is added, so that OnEnable, which may request an ad, waits
    // for the first visit.
    page.SetActive(false);
    // The prize icon serves as the start panel, from which the granted coins fly.
    page.Add<TarnelShopPage>(Layout{watchAd, packButtons, prize.GetObject(), coins});
    return page;
}

} // namespace hub
