/*
 * Binds one carousel cell to a copied entry: SetData stores the entry and draws its picture, then
 * Refresh derives the lock and equipped marks from the entry's state, while Select drives the
 * frame separately.
 */
#include "hub/legacy/dojo/DojoSelectableItem.h"

#include "data/tables/items/DojoItem.h"
#include "engine/scene/Object.h"

namespace hub::legacy {

namespace {
constexpr float ShurikenScale = 0.8f;
}

DojoSelectableItem::DojoSelectableItem(const Layout& layout) : _layout(layout)
{
    // The event carries the cell itself, so a listener can read Data() from it.
    _layout.button.OnClicked.Subscribe(this, [this] { OnSelected.Raise(*this); });
}

void DojoSelectableItem::SetData(const DojoEntry& entry)
{
    _data = entry;
    GetObject().SetName(entry.Item().Id);
    _layout.button.SetSoundEnable(!entry.IsComingSoon());
    _layout.icon.SetImagePath(entry.Item().ImagePath);
    if (entry.Kind() == DojoKind::Shuriken) {
        _layout.icon.SetNativeSize();
        _layout.icon.GetObject().SetLocalScale(ShurikenScale);
    }
    // Comes after _data is set, because Refresh reads the entry through Data().
    Refresh();
}

void DojoSelectableItem::Refresh()
{
    const DojoEntry::State state = Data().ItemState();
    _layout.lock.SetActive(state == DojoEntry::State::Locked);
    _layout.equippedMark.SetActive(state == DojoEntry::State::Selected);
}

void DojoSelectableItem::Select(bool on)
{
    _layout.selectionFrame.SetActive(on);
}

} // namespace hub::legacy
