/*
 * Builds and runs the gear page: a loadout row with a cell for each category, a tab for each, and
 * a grid of one category's catalogue. Build makes the objects and hands them over in a Layout,
 * through which the component does its later work. Enabling the page or tapping a tab refills
 * _items, and _slotPool grows to cover it, so that cell i shows _items[i]. While the page is
 * enabled, an equip change redraws the row and the grid.
 */
#include "hub/items/TarnelItemsPage.h"

#include "data/tables/items/DojoItem.h"
#include "engine/ui/Layout.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/Widgets.h"
#include "hub/PageFrame.h"
#include "hub/items/TarnelItemDetail.h"
#include "hub/items/TarnelItemSlot.h"

namespace hub {

using engine::Object;
using foundation::Topic;

namespace {
// The order is shared with the tabs and loadout arrays filled in Build: index i has to mean the
// same category in all three.
constexpr std::array Categories{Category::Shuriken, Category::Katana, Category::Mask};
constexpr std::string_view PlaceholderId = "comingsoon";
constexpr int Columns = 4;
constexpr float Gap = 10.0f;
constexpr float Padding = 8.0f;
constexpr float ListMargin = 26.0f;
constexpr float PanelHeight = 1010.0f;
/// A short list still gets a panel of two rows.
constexpr int FewestRows = 2;

float panelHeightFor(std::size_t items)
{
    // Adding Columns - 1 rounds the division up, so 8 items need 2 rows and 9 need 3. An empty
    // catalogue gives 0, which is raised to FewestRows.
    const int rows = std::max(FewestRows, static_cast<int>((items + Columns - 1) / Columns));
    // Three rows come to 696 + 20 + 68 = 784. Four would be 1026, so the panel stops at 1010 and
    // the list scrolls.
    const float content = rows * TarnelItemSlot::Size + (rows - 1) * Gap + 2 * (Padding + ListMargin);
    return std::min(PanelHeight, content);
}
} // namespace

Object& TarnelItemsPage::Build(kit::Parent canvas)
{
    auto& page = kit::Box(canvas, {.name = "ItemsPage"});
    kit::Backdrop(page);
    auto& column = kit::Column(page, {.gap = 22}, {.anchor = kit::Top, .at = {0, -176}, .size = {1030, kit::Hug}});
    kit::Label(column, "Equipped", kit::Heading.In(kit::color::Gold));
    auto& worn = kit::Row(column, {.gap = 50});
    auto& tabs = kit::Row(column, {.gap = 8}, {.size = {kit::Full, kit::Hug}});
    auto& panel = kit::DarkPanel(column, {.size = {kit::Full, PanelHeight}});
    auto& scroll = kit::ScrollList(panel, {}, {.margin = {0, ListMargin}});
    const Layout layout{
        .tabs = {&widgets::PageTab(tabs, "Shuriken", "ui/shuriken"), &widgets::PageTab(tabs, "Katana", "ui/sword"),
                 &widgets::PageTab(tabs, "Mask", "ui/person")},
        .loadout = {&TarnelItemSlot::Build(worn), &TarnelItemSlot::Build(worn), &TarnelItemSlot::Build(worn)},
        .panel = engine::ui::RectTransform::Of(panel.GetObject()),
        .scroll = scroll,
        .grid = kit::Grid(
            scroll,
            {.columns = Columns, .cell = engine::Vec2(TarnelItemSlot::Size), .gap = {Gap, Gap}, .padding = Padding})};
    BuildPageFrame(page, TarnelMainMenu::Tab::Items);
    page.SetActive(false);
    page.Add<TarnelItemsPage>(layout);
    return page;
}

TarnelItemsPage::TarnelItemsPage(const Layout& layout) : _layout(layout)
{
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        // The index is captured by value because the handler outlives the loop.
        _layout.tabs[i]->OnClicked.Subscribe(this, [this, i] { selectCategory(Categories[i]); });
    }
}

void TarnelItemsPage::OnEnable()
{
    // Messages sent while the page was disabled are missed, so both the loadout and the grid are
    // read afresh here. The page reopens on the first category, whichever tab was left.
    G::MessageBus().Subscribe(Topic::EquipChange, this);
    refreshLoadout();
    selectCategory(Category::Shuriken);
}

void TarnelItemsPage::OnDisable()
{
    G::MessageBus().UnSubscribe(Topic::EquipChange, this);
}

void TarnelItemsPage::OnEvent(const foundation::Event&)
{
    refreshLoadout();
    refreshSlots();
}

void TarnelItemsPage::refreshLoadout()
{
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        // This vector lives for one pass of the loop and Setup gets a pointer into it, so a
        // loadout cell must not hold on to that pointer.
        const std::vector<Gear> all = Gear::Catalogue(Categories[i]);
        const auto equipped = std::ranges::find_if(all, &Gear::IsEquipped);
        _layout.loadout[i]->Setup(equipped == all.end() ? nullptr : &*equipped, false);
    }
}

void TarnelItemsPage::selectCategory(Category category)
{
    _items = Gear::Catalogue(category);
    populateItems();
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        widgets::PartsOf(*_layout.tabs[i]).highlight->GetObject().SetActive(Categories[i] == category);
    }
}

void TarnelItemsPage::populateItems()
{
    // The pool only grows; going from 6 items to 9 builds three cells, and going back hides them.
    // A button is bound to its index and not to an item, so a reused cell opens whatever _items
    // holds there when tapped.
    while (_slotPool.size() < _items.size()) {
        TarnelItemSlot& slot = TarnelItemSlot::Build(_layout.grid);
        widgets::AsButton(slot).OnClicked.Subscribe(this, [this, index = _slotPool.size()] { onSlot(index); });
        _slotPool.push_back(&slot);
    }
    refreshSlots();
    _layout.panel.SetSizeDelta({_layout.panel.SizeDelta().x, panelHeightFor(_items.size())});
    // Settling comes after the resize and before the scroll, so that the start position is found
    // from the new sizes.
    engine::ui::Layout::Settle();
    _layout.scroll.ScrollToStart();
}

void TarnelItemsPage::refreshSlots()
{
    // Walks the whole pool and not just the items, so that cells left over from a longer category
    // are switched off. It doesn't touch the panel's height or the scroll position.
    for (std::size_t i = 0; i < _slotPool.size(); ++i) {
        _slotPool[i]->GetObject().SetActive(i < _items.size());
        if (i < _items.size()) {
            _slotPool[i]->GetObject().SetName(_items[i].Item().Id);
            _slotPool[i]->Setup(&_items[i], _items[i].IsEquipped());
        }
    }
}

void TarnelItemsPage::onSlot(std::size_t index)
{
    // The placeholder entry takes up a cell like other gear but has no detail to open.
    if (index >= _items.size() || _items[index].Item().Id == PlaceholderId) {
        return;
    }
    const auto args = std::make_shared<TarnelItemDetail::Args>(_items[index]);
    // The grid keeps its place: the player goes on from the item just bought.
    args->OnChanged = [page = engine::Ref(this)] { page->refreshSlots(); };
    foundation::SceneManager::Popup(C::Scenes::TarnelItemDetail, true, args);
}

} // namespace hub
