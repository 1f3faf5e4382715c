#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/PointerHandlers.h"

namespace classic {

/// One of the free gift's bags, which a touch picks.
class BagItem final : public engine::Component, public engine::ui::PressHandler {
public:
    explicit BagItem(int bagId) : BagId(bagId) {}

    const int BagId;
    engine::Callback<int> OnSelect;

private:
    void OnPointerDown(const engine::ui::PointerEvent& /*event*/) override { OnSelect(BagId); }
};

} // namespace classic
