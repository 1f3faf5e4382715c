/*
 * Builds a menu and a dialog from kit pieces under a root that the caller supplies. Each builder
 * first makes its own canvas on that root, then nests columns, rows and widgets in it, so the
 * order of the calls is the order of the pieces within a row or column. The content is fixed text
 * and numbers. The only behaviour wired up here is the dialog's close button, which destroys the
 * root.
 */
#include "support/SampleScreens.h"

#include "engine/scene/Camera.h"
#include "kit/Kit.h"

#include <fmt/core.h>

namespace {

// Builds one card as a button with the rarity at the top, the icon on a translucent disc, and the
// name and note stacked on a slip at the bottom. The slip is 290 wide on a card of 330, which
// leaves 20 on either side.
void skillCard(kit::Parent row, kit::Tone tone, std::string_view rarity, std::string_view icon, std::string_view name)
{
    auto& card = kit::Card(row, tone, {.name = name, .size = {330, 560}});
    kit::AsButton(card);
    kit::Label(card, rarity, kit::Caption.Sized(38), {.anchor = kit::Top, .at = {0, -26}});
    auto& disc = kit::Disc(card, engine::White.WithAlpha(0.28f), {.at = {0, 90}, .size = {210, 210}});
    kit::Icon(disc, icon, 170);
    auto& slip = kit::Rounded(card, kit::color::Cream, {.anchor = kit::Bottom, .at = {0, 28}, .size = {290, 220}});
    kit::AsColumn(slip, {.gap = 8, .padding = 12});
    kit::Label(slip, name, kit::Strong.Sized(42));
    kit::Label(slip, "Lightning on every 4th bounce", kit::Note);
}

} // namespace

void SampleScreens::BuildMenu(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Backdrop(canvas);
    kit::IconButton(canvas, "ui/gear", kit::Quiet, {.anchor = kit::TopLeft, .at = {40, -40}});
    kit::Pill(canvas, "ui/coin", "1,240", {.anchor = kit::TopRight, .at = {-40, -58}});

    auto& page = kit::Column(canvas, {.gap = 28}, {.anchor = kit::Top, .at = {0, -190}, .size = {1030, kit::Hug}});
    auto& level = kit::Bar(page, kit::Jade, {.size = {900, kit::Auto}});
    level.SetValue(0.6f);
    kit::Badge(level, "6", kit::Jade, {.anchor = kit::Left, .at = {-40, 0}});
    kit::Ribbon(page, "LEVEL UP!", kit::Primary, {.size = {kit::Hug, 190}});

    auto& pages = kit::Row(page, {.gap = 8}, {.size = {kit::Full, kit::Hug}});
    // The highlight is switched on by hand, since nothing here tracks which tab is selected.
    kit::PageTab(pages, "Shuriken", "ui/shuriken").Parts.highlight->GetObject().SetActive(true);
    kit::PageTab(pages, "Katana", "ui/sword");
    kit::PageTab(pages, "Mask");

    // Three cards of 330 with two gaps of 14 take 1018, just inside the page's width of 1030; a
    // wider card or gap would overflow it.
    auto& cards = kit::Row(page, {.gap = 14});
    skillCard(cards, kit::Jade, "FINE", "ui/shuriken", "Quick Hands");
    skillCard(cards, kit::Purple, "EPIC", "ui/bolt", "Thunderbolt");
    skillCard(cards, kit::Orange, "LEGENDARY", "ui/heart", "An Endless Second Wind");
    // The tag goes on the row's last child, here the LEGENDARY card, so it must be added before
    // anything else joins the row.
    kit::Tag(*cards.Children().back(), "NEW", kit::Primary, {.anchor = kit::TopRight, .at = {8, 36}});

    auto& offers = kit::Row(page);
    kit::Button(offers, "Reroll", kit::Look(kit::Blue).Priced("50"));
    kit::Button(offers, "Free", {kit::Gold, "ui/video"}).Control.SetInteractable(false);
    kit::Button(page, "PLAY", kit::Primary, {.size = {520, 200}});

    auto& tabs = kit::TabBar(canvas);
    kit::Tab(tabs, "Items", "ui/shuriken");
    kit::Tab(tabs, "Home", "ui/home").Parts.highlight->GetObject().SetActive(true);
    kit::Tab(tabs, "Shop", "ui/shop");
}

void SampleScreens::BuildDialog(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root, engine::Camera::BlurredBelowOrder);
    kit::Shade(canvas);
    auto& dialog = kit::Dialog(canvas, "Settings");
    // Closing destroys the root with everything under it, not just the dialog, so the root should
    // hold nothing that has to outlive this screen.
    kit::CloseButton(dialog).Control.OnClick.Subscribe(&root, [&root] { root.Destroy(); });
    kit::Body(dialog, "A dialog is as tall as whatever is built in it, and its text <color=#e8493a>wraps</color>.");

    auto& music = kit::Row(dialog, {}, {.size = {kit::Full, kit::Hug}});
    kit::Icon(music, "ui/music");
    kit::Label(music, "Music", kit::Strong);
    kit::Spacer(music);
    kit::Switch(music, 68);
    kit::Divider(dialog);
    kit::TextField(dialog, "Your e-mail");

    auto& well = kit::Well(dialog, {.size = {kit::Full, 480}});
    auto& list = kit::ScrollList(well, {.gap = 10, .padding = 16}, {.margin = {0, 8}});
    // Twelve rows of 140 with eleven gaps of 10 come to 1790, far more than the well's 480, so the
    // list really has something to scroll.
    for (int i = 1; i <= 12; ++i) {
        auto& row = kit::AsRow(kit::Card(list, kit::Quiet, {.size = {kit::Full, 140}}), {.padding = {28, 0, 24, 8}});
        kit::Icon(row, "ui/scroll", 80);
        kit::Label(row, fmt::format("Quest {}", i), kit::Strong.Left(), {.size = {kit::Full, kit::Hug}});
        // All twelve buttons show the same text, so each gets a name of its own, Claim1 to
        // Claim12.
        kit::Button(row, "Claim", kit::Jade, {.name = fmt::format("Claim{}", i), .size = {kit::Hug, 92}});
    }

    auto& buttons = kit::Row(dialog, {.gap = 32});
    kit::Button(buttons, "Home", {kit::Quiet, "ui/home"});
    kit::Button(buttons, "Resume", kit::Primary);
}
