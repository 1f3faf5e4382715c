#pragma once

#include "foundation/screens/Controller.h"
#include "foundation/widgets/XButton.h"

namespace classic {

class ControlList;

/// Suggests three aiming styles, then confirms the choice and says where it can be changed.
class SwitchControl final : public foundation::Controller {
public:
    struct Layout {
        engine::ui::Text& content;
        ControlList& list;
        engine::ui::Image& joystick;
        foundation::XButton& no;
        foundation::XButton& yes;
    };

    explicit SwitchControl(const Layout& layout);

    /// Runs on the confirmation, not on the back key. The opener sets it from its argument's `OnShown`.
    engine::Callback<> OnYesBtnClicked;

    void OnActive(const foundation::DataPtr& data) override;
    void OnHidden() override { OnYesBtnClicked = nullptr; }

private:
    void offerYes(bool yes);
    void showStep(bool confirming);
    void yesClicked();

    Layout _layout;
    bool _confirming = false;
};

void BuildSwitchControl(engine::Object& root);

} // namespace classic
