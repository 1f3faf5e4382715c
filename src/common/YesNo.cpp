/*
 * Puts the two question dialogs together: the builders add the dialog to a fresh layout and wrap
 * it as a screen, and each activation fills in the texts from the opener's argument.
 */
#include "common/YesNo.h"

#include "foundation/screens/Screen.h"

namespace common {

using foundation::MakeScreen;
using foundation::SceneLegacyAnimation;

void YesNo::OnActive(const foundation::DataPtr&)
{
    // Without an argument of this type the texts stay as they are.
    if (const auto data = Argument<Data>()) {
        fill(*data, data->YesText, data->NoText);
    }
}

std::string YesNo::ScreenName() const
{
    const auto data = Argument<Data>();
    return data ? data->ScreenName : std::string();
}

// The button texts come from the base's defaults, which are set before this body runs.
Exit::Data::Data()
{
    Title = foundation::TextHelper::GetTextByKey("exit_title");
    Content = foundation::TextHelper::GetTextByKey("exit_content");
}

void Exit::OnActive(const foundation::DataPtr&)
{
    if (const auto data = Argument<Data>()) {
        fill(*data, data->YesText, data->NoText);
    }
}

void BuildYesNo(engine::Object& root)
{
    const auto layout = MessageDialog::BuildLayout(root, MessageDialog::Buttons::YesNo);
    MakeScreen<SceneLegacyAnimation>(root.Add<YesNo>(layout), layout.panel);
}

void BuildExit(engine::Object& root)
{
    const auto layout = MessageDialog::BuildLayout(root, MessageDialog::Buttons::YesNo);
    MakeScreen<SceneLegacyAnimation>(root.Add<Exit>(layout), layout.panel);
}

} // namespace common
