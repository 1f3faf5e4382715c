/*
 * Turns an item's state into the button's look and into the event that a tap raises. SetData works
 * out the state and stores it, and clicked reads the stored value, so a tap acts on what was last
 * shown.
 */
#include "hub/legacy/dojo/DojoButton.h"

#include "data/tables/items/DojoItem.h"
#include "engine/ui/Image.h"
#include "foundation/utils/TextHelper.h"
#include "kit/Theme.h"
#include "platform/Preferences.h"

namespace hub::legacy {

DojoButton::DojoButton(foundation::XButton& button) : _button(button)
{
    _button.OnClicked.Subscribe(this, &DojoButton::clicked);
}

void DojoButton::SetData(const DojoEntry& entry)
{
    // The previous state and look stay as they are. DojoItemInfo hides this button for power-ups,
    // since IsOffered is false for them.
    if (entry.Kind() == DojoKind::PowerUp) {
        return;
    }
    // The katana's tutorial has the player equip the one that is in hand already.
    const bool isTaught = entry.Kind() == DojoKind::Katana && entry.IsOwned() &&
                          platform::Preferences::GetInt(DojoTab::Of(DojoKind::Katana).tutorialKey) == TutorialPending;
    _state = isTaught ? State::Selectable : entry.ItemState();

    const bool isLocked = _state == State::Locked;
    _button.SetEnable(_state != State::Selected);
    if (_state != State::Selected) {
        _button.Image()->SetPicture(kit::ButtonPicture(isLocked ? kit::Primary : kit::Jade));
    }
    _button.Icon()->GetObject().SetActive(isLocked);
    _button.SetText(isLocked ? std::to_string(entry.Item().Price)
                             : foundation::TextHelper::GetTextByKey(_state == State::Selected ? "equiped" : "equip"));
}

void DojoButton::clicked()
{
    // Selected raises nothing, so an item already in use is not equipped again.
    if (_state == State::Locked) {
        OnBuy.Raise();
    } else if (_state == State::Selectable) {
        OnEquip.Raise();
    }
}

} // namespace hub::legacy
