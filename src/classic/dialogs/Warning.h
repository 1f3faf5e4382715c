#pragma once

#include "common/MessageDialog.h"
#include "foundation/utils/TextHelper.h"

namespace classic {

/// A message with one button, which runs `OnYesBtnClicked`.
class Warning final : public common::MessageDialog {
public:
    struct Data : Texts {
        std::string OKText = foundation::TextHelper::GetTextByKey("ok");
    };

    using common::MessageDialog::MessageDialog;

    void OnActive(const foundation::DataPtr& data) override;
};

/// The message that retired items have been refunded, with the amount.
class WarningRemoveDojo final : public common::MessageDialog {
public:
    struct Data : Warning::Data {
        std::string CoinsNum;
    };

    WarningRemoveDojo(const Layout& layout, engine::ui::Text& coinsNum)
        : common::MessageDialog(layout), _coinsNum(coinsNum)
    {
    }

    void OnActive(const foundation::DataPtr& data) override;

private:
    engine::ui::Text& _coinsNum;
};

void BuildWarning(engine::Object& root);
void BuildWarningRemoveDojo(engine::Object& root);

} // namespace classic
