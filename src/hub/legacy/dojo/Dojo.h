#pragma once

#include "engine/core/TaskGroup.h"
#include "foundation/screens/Controller.h"
#include "hub/legacy/dojo/DojoEntry.h"

namespace common {
class CoinPanel;
}
namespace foundation {
class XButton;
class XSkeletonGraphic;
class XStaticToggleList;
} // namespace foundation

namespace hub::legacy {

class DojoItemInfo;
class DojoItemList;

/// The equipment room: a tab for each kind of item, a carousel of that kind and a panel about the selected item. Kinds
/// that have been unlocked since the last visit are taught one after another, and the player cannot leave meanwhile.
class Dojo final : public foundation::Controller {
public:
    struct SceneData : foundation::Data {};

    struct Layout {
        foundation::XButton& close;
        common::CoinPanel& coinPanel;
        foundation::XStaticToggleList& itemTypes;
        DojoItemInfo& itemInfo;
        DojoItemList& items;
        /// In the order of `DojoKind`.
        std::vector<engine::Object*> tabFocusIcons;
        engine::Object& tutorial;
        foundation::XSkeletonGraphic& upgradeHand;
        foundation::XSkeletonGraphic& equipHand;
        foundation::XSkeletonGraphic& closeHand;
        engine::Object& upgradeMask;
        engine::Object& equipMask;
        engine::Object& typeMask;
    };

    explicit Dojo(Layout layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;
    void OnKeyBack() override;

private:
    void close();
    void onSelectTab(std::string_view name);
    void showTab(const DojoTab& tab);

    /// The first tab whose tutorial is pending, if any.
    static const DojoTab* checkTutorialDojo();
    /// Starts the next tutorial that can be played through, or else ends the chain.
    void startNextTutorial();
    bool initTutorialDojo(const DojoTab& tab);
    void completeTutorialDojo(DojoKind kind);
    engine::Task<> showSpecialAttackTutorial();
    engine::Task<> initRemainTutorial();
    void endTutorials();
    void hideGuides();
    engine::Task<> showCloseDojoTutorial();
    void hideCloseDojoTutorial();

    Layout _layout;
    bool _isTutorial = false;
    /// A hand is waiting for the player's tap.
    bool _isTeaching = false;
    engine::TaskGroup _chain;
    engine::TaskGroup _closeHint;
};

void BuildDojo(engine::Object& root);

} // namespace hub::legacy
