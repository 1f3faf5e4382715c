#pragma once

#include "common/MessageDialog.h"
#include "foundation/utils/TextHelper.h"
#include "services/tracking/INamedScreen.h"

namespace common {

/// A question with two answers. The back key answers no.
class YesNo final : public MessageDialog, public services::INamedScreen {
public:
    struct Data : Texts {
        std::string YesText = foundation::TextHelper::GetTextByKey("yes");
        std::string NoText = foundation::TextHelper::GetTextByKey("no");
    };

    using MessageDialog::MessageDialog;

    void OnActive(const foundation::DataPtr& data) override;
    void OnKeyBack() override { noClicked(); }
    std::string ScreenName() const override;
};

/// Asks whether to quit. The back key closes it without an answer.
class Exit final : public MessageDialog {
public:
    struct Data : YesNo::Data {
        Data();
    };

    using MessageDialog::MessageDialog;

    void OnActive(const foundation::DataPtr& data) override;
};

void BuildYesNo(engine::Object& root);
void BuildExit(engine::Object& root);

} // namespace common
