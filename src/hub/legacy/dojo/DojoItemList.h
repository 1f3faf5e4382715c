#pragma once

#include "foundation/widgets/XList.h"
#include "foundation/widgets/XScrollRect.h"
#include "hub/legacy/dojo/DojoSelectableItem.h"

namespace hub::legacy {

/// The carousel of one kind's items, of which the one in the middle is selected.
class DojoItemList final : public foundation::XList<DojoSelectableItem> {
public:
    DojoItemList(foundation::Template cell, foundation::XScrollRect& scrollRect);

    engine::Event<DojoSelectableItem&> OnSelected;

    /// Rebuilds the cells and selects the equipped item, or else the first.
    void SetData(const std::vector<DojoEntry>& entries);
    void Refresh();
    /// The first cell stands in for an unknown id.
    void SelectItemByID(std::string_view id);
    /// Takes no taps and does not scroll until `Reset`.
    void ActiveTutorial() { setFrozen(true); }
    void Reset() { setFrozen(false); }

private:
    enum class Snap { None, Quick, Smooth };

    void selectItem(int index, Snap snap);
    void setFrozen(bool frozen);

    foundation::XScrollRect& _scrollRect;
    bool _isFrozen = false;
};

} // namespace hub::legacy
