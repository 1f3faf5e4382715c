#pragma once

#include "foundation/widgets/XImage.h"
#include "hub/legacy/dojo/DojoButton.h"

#include <optional>

namespace engine {
class Rig;
}

namespace hub::legacy {

class StatPanel;

/// The equipment room's panel about the selected item, where it is bought, equipped and upgraded.
class DojoItemInfo final : public engine::Component {
public:
    struct Layout {
        engine::ui::Text& name;
        engine::Object& itemDojo;
        foundation::XImage& icon;
        engine::ui::Text& description;
        /// For characters, who have no statistics.
        engine::ui::Text& description2;
        StatPanel& powerPanel;
        StatPanel& fireratePanel;
        StatPanel& speedPanel;
        StatPanel& sizePanel;
        engine::Rig& levelUp;
        engine::Object& backgroundDojo;
        foundation::XImage& background;
        engine::Rig& character;
        /// How to come by a background that is not sold.
        engine::ui::Text& descriptionBG;
        DojoButton& button;
        foundation::XButton& upgrade;
    };

    explicit DojoItemInfo(const Layout& layout);

    /// After a purchase or an equip.
    engine::Event<> OnStateChanged;
    /// These two follow an equip, a purchase and a power-up's upgrade.
    engine::Event<DojoKind> OnCompleteTutorial;
    engine::Event<> OnTapButton;

    void SetData(const DojoEntry& entry);
    /// One tap would now equip the shown item of that kind or, for a power-up, upgrade it.
    bool CanCompleteTutorial(DojoKind kind) const;
    void LockUpgrade(bool locked) { _layout.upgrade.SetIsTutorial(locked); }

private:
    void updateData();
    void updateItem();
    void updateStats();
    void updateBackground();
    void updateAttachments();

    void equip();
    void buy();
    void upgrade();
    void playAnimLevelUp();
    void trackSpending(const std::string& target, int price) const;

    Layout _layout;
    std::optional<DojoEntry> _data;
};

} // namespace hub::legacy
