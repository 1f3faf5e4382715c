#pragma once

#include "foundation/screens/Controller.h"

namespace classic {
class StaminaManager;
}

namespace common {
class CoinPanel;
}
namespace foundation {
class XButton;
} // namespace foundation

namespace kit {
class Plate;
}

namespace hub::legacy {

class QuestItem;
class QuestItemList;
class RewardFlights;

/// The older hub's list of the active quests, where they are claimed or skipped. While the first claim is pending it
/// allows nothing else.
class Quest final : public foundation::Controller {
public:
    struct Data : foundation::Data {
        engine::Callback<> OnCloseQuest;
    };

    struct Layout {
        common::CoinPanel& CoinPanel;
        /// The coin counter's pill, to whose icon the coins fly.
        kit::Plate& CoinPill;
        classic::StaminaManager& StaminaManager;
        foundation::XButton& BtnClose;
        QuestItemList& Cards;
        RewardFlights& Flights;
    };

    explicit Quest(const Layout& layout);

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override;
    void OnKeyBack() override { closeBtnClick(); }

private:
    void closeBtnClick();
    void ClaimQuest(QuestItem& card);
    void SkipQuest(QuestItem& card);

    Layout _layout;
};

void BuildQuest(engine::Object& root);

} // namespace hub::legacy
