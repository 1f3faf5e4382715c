#pragma once

#include "foundation/screens/Controller.h"
#include "foundation/widgets/XButton.h"

namespace classic {
class StaminaManager;
}

namespace common {
class CoinPanel;
}

namespace hub::legacy {

/// Offers a classic run for a watched video when there is no stamina to pay for it.
class OutOfStamina final : public foundation::Controller {
public:
    struct Layout {
        foundation::XButton& watchBtn;
        foundation::XButton& closeBtn;
        classic::StaminaManager& staminaManager;
        common::CoinPanel& coinPanel;
    };

    explicit OutOfStamina(const Layout& layout) : _layout(layout) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnHidden() override;

private:
    void watchAd();

    Layout _layout;
};

void BuildOutOfStamina(engine::Object& root);

} // namespace hub::legacy
