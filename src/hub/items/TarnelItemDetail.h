/*
 * Declares the item popup's controller, the argument it must be opened with and the widgets it
 * drives.
 */
#pragma once

#include "foundation/screens/Controller.h"
#include "foundation/widgets/XButton.h"
#include "hub/items/Gear.h"

namespace hub {

/// The popup in which an item is bought, equipped or upgraded.
class TarnelItemDetail final : public foundation::Controller {
public:
    struct Args : foundation::Data {
        explicit Args(Gear item) : Item(item) {}

        // Held by value, so the opener's own Gear may go; the table row it points to must still
        // outlast the popup.
        Gear Item;
        /// After a purchase or an upgrade.
        engine::Callback<> OnChanged;
    };

    // References to widgets in the popup's own tree, bound once by BuildTarnelItemDetail.
    struct Layout {
        engine::ui::Text& title;
        engine::ui::Image& icon;
        engine::ui::Text& description;
        engine::Object& statRow;
        engine::ui::Image& statIcon;
        engine::ui::Text& statLabel;
        engine::ui::Text& statValue;
        foundation::XButton& buy;
        foundation::XButton& equip;
        foundation::XButton& upgrade;
        engine::Object& equippedNote;
        foundation::XButton& close;
    };

    explicit TarnelItemDetail(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void UpdateDetailView(const Gear& gear);

private:
    void updateStatRow(const Gear& gear);
    void refreshButtonStates(const Gear& gear);
    void onBuy();
    void onEquip();
    void onUpgrade();
    bool isSettling() const;
    /// Offers coins when they are short.
    static bool canPay(int price);
    void paid(const std::string& purpose, int price);

    Layout _layout;
    // Empty until OnActive, which throws if no argument came. The button handlers use it without a
    // check.
    std::shared_ptr<Args> _args;
    // The real time at which the rest after a payment ends. At 0 no rest is pending, so a fresh
    // popup takes taps at once.
    float _settledAt = 0.0f;
};

void BuildTarnelItemDetail(engine::Object& root);

} // namespace hub
