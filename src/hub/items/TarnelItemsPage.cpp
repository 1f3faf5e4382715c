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
constexpr std::array Categories{Category::Shuriken, Category::Katana, Category::Mask};
constexpr std::string_view PlaceholderId = "comingsoon";
} // namespace

Object& TarnelItemsPage::Build(kit::Parent canvas)
{
    auto& page = kit::Box(canvas, {.name = "ItemsPage"});
    kit::Backdrop(page);
    auto& column = kit::Column(page, {.gap = 22}, {.anchor = kit::Top, .at = {0, -176}, .size = {1030, kit::Hug}});
    kit::Label(column, "Equipped", kit::Heading.In(kit::color::Gold));
    auto& worn = kit::Row(column, {.gap = 50});
    auto& tabs = kit::Row(column, {.gap = 8}, {.size = {kit::Full, kit::Hug}});
    auto& scroll = kit::ScrollList(kit::DarkPanel(column, {.size = {kit::Full, 1010}}), {}, {.margin = {0, 26}});
    const Layout layout{
        .tabs = {&widgets::PageTab(tabs, "Shuriken", "ui/shuriken"), &widgets::PageTab(tabs, "Katana", "ui/sword"),
                 &widgets::PageTab(tabs, "Mask", "ui/person")},
        .loadout = {&TarnelItemSlot::Build(worn), &TarnelItemSlot::Build(worn), &TarnelItemSlot::Build(worn)},
        .scroll = scroll,
        .grid = kit::Grid(scroll,
                          {.columns = 4, .cell = engine::Vec2(TarnelItemSlot::Size), .gap = {10, 10}, .padding = 8})};
    BuildPageFrame(page, TarnelMainMenu::Tab::Items);
    page.SetActive(false);
    page.Add<TarnelItemsPage>(layout);
    return page;
}

TarnelItemsPage::TarnelItemsPage(const Layout& layout) : _layout(layout)
{
    for (std::size_t i = 0; i < Categories.size(); ++i) {
        _layout.tabs[i]->OnClicked.Subscribe(this, [this, i] { selectCategory(Categories[i]); });
    }
}

void TarnelItemsPage::OnEnable()
{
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
    while (_slotPool.size() < _items.size()) {
        TarnelItemSlot& slot = TarnelItemSlot::Build(_layout.grid);
        widgets::AsButton(slot).OnClicked.Subscribe(this, [this, index = _slotPool.size()] { onSlot(index); });
        _slotPool.push_back(&slot);
    }
    refreshSlots();
    engine::ui::Layout::Settle();
    _layout.scroll.ScrollToStart();
}

void TarnelItemsPage::refreshSlots()
{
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
    if (index >= _items.size() || _items[index].Item().Id == PlaceholderId) {
        return;
    }
    const auto args = std::make_shared<TarnelItemDetail::Args>(_items[index]);
    args->OnChanged = [page = engine::Ref(this)] { page->populateItems(); };
    foundation::SceneManager::Popup(C::Scenes::TarnelItemDetail, true, args);
}

} // namespace hub
