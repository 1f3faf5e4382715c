#pragma once

#include "foundation/widgets/XButton.h"
#include "hub/legacy/dojo/DojoEntry.h"

namespace hub::legacy {

/// The button that buys an item, equips it, or says that it is equipped.
class DojoButton final : public engine::Component {
public:
    using State = DojoEntry::State;

    /// The button's icon is the coin beside a price.
    explicit DojoButton(foundation::XButton& button);

    engine::Event<> OnEquip;
    engine::Event<> OnBuy;

    void SetData(const DojoEntry& entry);
    State ItemState() const { return _state; }

private:
    void clicked();

    foundation::XButton& _button;
    State _state = State::Selected;
};

} // namespace hub::legacy
