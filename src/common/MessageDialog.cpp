/*
 * Builds the common dialog and runs its buttons. The layout is made first and handed to the
 * constructor, which hooks up the buttons; an opening then fills in the texts, and a click runs
 * the matching action before it closes the dialog.
 */
#include "common/MessageDialog.h"

#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/Widgets.h"

namespace common {

MessageDialog::Layout MessageDialog::BuildLayout(engine::Object& root, Buttons buttons)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas, kit::color::Dim.WithAlpha(0.4f));
    auto& dialog = kit::Dialog(canvas, "Notice");
    auto& description = kit::Label(dialog, "", kit::Prose.Sized(48));
    auto& row = kit::Row(dialog, {.gap = 32});
    const auto button = [&](std::string_view name, kit::Tone tone) -> foundation::XButton& {
        return widgets::Button(row, name, tone, {.size = {340, kit::Auto}});
    };
    // Made before the return statement adds the other button, so No comes first in the row.
    foundation::XButton* no = buttons == Buttons::YesNo ? &button("No", kit::Quiet) : nullptr;
    return {dialog.GetObject(), dialog.Text, description, button(no ? "Yes" : "OK", kit::Primary), no};
}

MessageDialog::MessageDialog(const Layout& layout) : _layout(layout)
{
    _layout.yes.OnClicked.Subscribe(this, &MessageDialog::yesClicked);
    if (_layout.no) {
        _layout.no->OnClicked.Subscribe(this, &MessageDialog::noClicked);
    }
}

void MessageDialog::OnHidden()
{
    // Dropped so that the next opening cannot run the actions of this one.
    OnYesBtnClicked = nullptr;
    OnNoBtnClicked = nullptr;
}

void MessageDialog::fill(const Texts& texts, const std::string& yesText, const std::string& noText)
{
    _layout.title.SetText(texts.Title);
    _layout.description.SetText(texts.Content);
    _layout.yes.SetText(yesText);
    if (_layout.no) {
        _layout.no->SetText(noText);
    }
}

void MessageDialog::yesClicked()
{
    // Called before the close, as hiding the dialog empties the callback.
    OnYesBtnClicked();
    foundation::SceneManager::Close();
}

void MessageDialog::noClicked()
{
    OnNoBtnClicked();
    foundation::SceneManager::Close();
}

} // namespace common
