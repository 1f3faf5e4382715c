/*
 * Fills and builds two one-button messages on the shared MessageDialog. Each OnActive copies the
 * texts from its argument into the dialog, and leaves the widgets as they are without one. The
 * second kind adds a coin amount, shown in a pill that its builder puts into the common layout.
 */
#include "classic/dialogs/Warning.h"

#include "foundation/screens/Screen.h"
#include "kit/Kit.h"

namespace classic {

using foundation::MakeScreen;
using foundation::SceneLegacyAnimation;

void Warning::OnActive(const foundation::DataPtr&)
{
    if (const auto data = Argument<Data>()) {
        fill(*data, data->OKText);
    }
}

void WarningRemoveDojo::OnActive(const foundation::DataPtr&)
{
    // Data here is this class's own type, which extends that of Warning, so the opener must pass
    // this one for the amount to arrive.
    if (const auto data = Argument<Data>()) {
        fill(*data, data->OKText);
        _coinsNum.SetText(data->CoinsNum);
    }
}

void BuildWarning(engine::Object& root)
{
    const auto layout = common::MessageDialog::BuildLayout(root, common::MessageDialog::Buttons::Ok);
    MakeScreen<SceneLegacyAnimation>(root.Add<Warning>(layout), layout.panel);
}

void BuildWarningRemoveDojo(engine::Object& root)
{
    const auto layout = common::MessageDialog::BuildLayout(root, common::MessageDialog::Buttons::Ok);
    auto& refund = kit::Pill(layout.panel, "ui/coin", "0");
    // The pill is moved to just below the description: if that has index 2, the pill takes 3 and
    // the button stays after it.
    refund.GetObject().SetSiblingIndex(layout.description.GetObject().SiblingIndex() + 1);
    MakeScreen<SceneLegacyAnimation>(root.Add<WarningRemoveDojo>(layout, refund.Text), layout.panel);
}

} // namespace classic
