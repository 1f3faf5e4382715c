/*
 * Pairs the widgets of one cell with an optional entry, which stays empty until the first SetData.
 */
#pragma once

#include "foundation/widgets/XButton.h"
#include "foundation/widgets/XImage.h"
#include "hub/legacy/dojo/DojoEntry.h"

#include <optional>

namespace hub::legacy {

/// A cell of the equipment room's carousel.
class DojoSelectableItem final : public engine::Component {
public:
    struct Layout {
        foundation::XButton& button;
        foundation::XImage& icon;
        engine::Object& lock;
        engine::Object& equippedMark;
        engine::Object& selectionFrame;
    };

    explicit DojoSelectableItem(const Layout& layout);

    engine::Event<DojoSelectableItem&> OnSelected;

    // Throws std::bad_optional_access before the first SetData, and so does Refresh, which reads
    // the state through it.
    const DojoEntry& Data() const { return _data.value(); }
    void SetData(const DojoEntry& entry);
    void Refresh();
    void Select(bool on);

private:
    Layout _layout;
    std::optional<DojoEntry> _data;
};

} // namespace hub::legacy
