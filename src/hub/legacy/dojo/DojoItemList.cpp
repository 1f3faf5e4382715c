/*
 * Keeps exactly one cell selected, or none if there is no real item. Taps, scrolling and lookups
 * by id all end in selectItem, which marks the cell, raises OnSelected and then moves the
 * carousel.
 */
#include "hub/legacy/dojo/DojoItemList.h"

#include "data/tables/items/DojoItem.h"
#include "engine/ui/ScrollView.h"

namespace hub::legacy {

DojoItemList::DojoItemList(foundation::Template cell, foundation::XScrollRect& scrollRect)
    : XList(std::move(cell), scrollRect.Content.GetObject()), _scrollRect(scrollRect)
{
    // The carousel has already come to rest here, so no further snap is asked for.
    _scrollRect.OnSnapToItem.Subscribe(this, [this](int index) { selectItem(index, Snap::None); });
}

void DojoItemList::SetData(const std::vector<DojoEntry>& entries)
{
    removeAllItems();
    for (const DojoEntry& entry : entries) {
        // The index is taken before the cell is added and captured by value, so each cell keeps
        // its own position.
        const int index = Count();
        DojoSelectableItem& cell = addItem();
        cell.SetData(entry);
        cell.OnSelected.Subscribe(this, [this, index] {
            if (!_isFrozen) {
                selectItem(index, Snap::Quick);
            }
        });
    }
    const auto equipped = std::ranges::find(entries, DojoEntry::State::Selected, &DojoEntry::ItemState);
    selectItem(equipped == entries.end() ? 0 : static_cast<int>(equipped - entries.begin()), Snap::Smooth);
}

void DojoItemList::Refresh()
{
    for (int i = 0; i < Count(); ++i) {
        getItem(i).Refresh();
    }
}

void DojoItemList::SelectItemByID(std::string_view id)
{
    int index = 0;
    while (index < Count() && getItem(index).Data().Item().Id != id) {
        ++index;
    }
    selectItem(index < Count() ? index : 0, Snap::Smooth);
}

void DojoItemList::selectItem(int index, Snap snap)
{
    if (index >= Count()) {
        return;
    }
    if (getItem(index).Data().IsComingSoon()) {
        // The last real item stands in for a placeholder.
        index = Count() - 1;
        // Ends at -1 if there are only placeholders; then every cell is deselected and no event is
        // raised.
        while (index >= 0 && getItem(index).Data().IsComingSoon()) {
            --index;
        }
        // Relies on the order of Snap: None becomes Quick, so a scroll that stopped on a
        // placeholder moves back, and Smooth stays.
        snap = std::max(snap, Snap::Quick);
    }
    for (int i = 0; i < Count(); ++i) {
        getItem(i).Select(i == index);
    }
    if (index < 0) {
        return;
    }
    OnSelected.Raise(getItem(index));
    if (snap != Snap::None) {
        _scrollRect.SnapToItem(index, true, snap == Snap::Smooth);
    }
}

void DojoItemList::setFrozen(bool frozen)
{
    _isFrozen = frozen;
    _scrollRect.ScrollRect.SetEnabled(!frozen);
    _scrollRect.SetEnabled(!frozen);
}

} // namespace hub::legacy
