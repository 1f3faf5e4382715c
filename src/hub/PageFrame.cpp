/*
 * Builds the controls that each menu page carries and wires them on the spot. Every call makes a
 * separate tab bar, so a page's highlighted tab is fixed when it is built. A tap on a tab goes
 * through TarnelNav to the menu, which swaps the whole page, bar included.
 */
#include "hub/PageFrame.h"

#include "common/CoinCounter.h"
#include "foundation/C.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/Widgets.h"
#include "hub/TarnelNav.h"

namespace hub {

using Tab = TarnelMainMenu::Tab;

namespace {
/// The ninja on the Home tab stands taller than the other tabs' icons, its head over the tab's rim.
constexpr kit::Place HomePortrait{.at = {0, 40}, .size = {150, 150}};
} // namespace

common::CoinCounter& BuildPageFrame(engine::Object& page, Tab shownTab)
{
    widgets::IconButton(page, "ui/gear", kit::Quiet, {.name = "Settings", .anchor = kit::TopLeft, .at = {40, -40}})
        .OnClicked.Subscribe(&page, [] { foundation::SceneManager::Popup(C::Scenes::TarnelSettings, true); });

    auto& bar = kit::TabBar(page);
    // The bar's order is the order of the calls below and need not follow the enum, since each
    // button carries its own Tab value.
    const auto addTab = [&](Tab tab, std::string_view caption, std::string_view icon) {
        auto& button = widgets::Tab(bar, caption, icon);
        widgets::PartsOf(button).highlight->GetObject().SetActive(tab == shownTab);
        // Captures the tab by value, as the parameter is gone by the time of a click.
        button.OnClicked.Subscribe(&page, [tab] { TarnelNav::Go(tab); });
        if (tab == Tab::Home) {
            kit::Put(widgets::PartsOf(button).icon->GetObject(), HomePortrait);
        }
    };
    addTab(Tab::Items, "Items", "ui/shuriken");
    addTab(Tab::Home, "Home", "items/chr001");
    addTab(Tab::Shop, "Shop", "ui/shop");
    return common::CoinCounter::Build(page);
}

} // namespace hub
