#pragma once

#include "foundation/events/MessageBus.h"
#include "foundation/widgets/XButton.h"
#include "hub/items/Gear.h"
#include "kit/Place.h"

#include <array>

namespace hub {

class TarnelItemSlot;

/// The menu's page of gear: what is equipped, and a grid of one catalogue from which an item's detail opens.
class TarnelItemsPage final : public engine::Component, public foundation::Subscriber {
public:
    /// The arrays are by category.
    struct Layout {
        std::array<foundation::XButton*, 3> tabs;
        std::array<TarnelItemSlot*, 3> loadout;
        /// Holds the scrolling list, and is as tall as its rows up to a height that leaves the page its sky.
        engine::ui::RectTransform& panel;
        engine::ui::ScrollView& scroll;
        engine::Object& grid;
    };

    /// The page's object, inactive.
    static engine::Object& Build(kit::Parent canvas);

    explicit TarnelItemsPage(const Layout& layout);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(const foundation::Event& event) override;

    void refreshLoadout();
    void selectCategory(Category category);
    void populateItems();
    void refreshSlots();
    void onSlot(std::size_t index);

    Layout _layout;
    std::vector<Gear> _items;
    std::vector<TarnelItemSlot*> _slotPool;
};

} // namespace hub
