#pragma once

#include "foundation/screens/Controller.h"
#include "foundation/widgets/XButton.h"

namespace common {

/// What the dialogs that ask or tell something share: a title, a text, and buttons that run an action and then close
/// the dialog. An opener sets the actions from its argument's `OnShown`; they last for that one opening.
class MessageDialog : public foundation::Controller {
public:
    struct Texts : foundation::Data {
        /// For analytics; empty for the screen's own name.
        std::string ScreenName;
        std::string Title;
        std::string Content;
    };

    struct Layout {
        engine::Object& panel;
        engine::ui::Text& title;
        engine::ui::Text& description;
        foundation::XButton& yes;
        /// Null in a dialog with one button.
        foundation::XButton* no = nullptr;
    };

    enum class Buttons { Ok, YesNo };
    static Layout BuildLayout(engine::Object& root, Buttons buttons);

    explicit MessageDialog(const Layout& layout);

    engine::Callback<> OnYesBtnClicked;
    engine::Callback<> OnNoBtnClicked;

    void OnHidden() override;

protected:
    void fill(const Texts& texts, const std::string& yesText, const std::string& noText = {});
    void noClicked();

private:
    void yesClicked();

    Layout _layout;
};

} // namespace common
