/*
 * Leads the player through two steps: a choice of aiming style, then a confirmation. The
 * constructor wires the list and both buttons, OnActive starts at the first step, and showStep
 * sets every widget for the step it is given. The member _confirming records the step, because the
 * same Yes button moves on from the first and ends the second. The current style is read from the
 * profile each time and not kept here.
 */
#include "classic/dialogs/SwitchControl.h"

#include "classic/dialogs/ControlList.h"
#include "data/profile/ProfileService.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Widgets.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

using foundation::TextHelper;
using services::TrackingManager;

SwitchControl::SwitchControl(const Layout& layout) : _layout(layout)
{
    // Choosing a style swaps No for Yes, but No leads to the confirmation as well, so the player
    // sees it either way.
    _layout.list.OnChosen.Subscribe(this, [this] { offerYes(true); });
    _layout.no.OnClicked.Subscribe(this, [this] { showStep(true); });
    _layout.yes.OnClicked.Subscribe(this, &SwitchControl::yesClicked);
}

void SwitchControl::OnActive(const foundation::DataPtr&)
{
    TrackingManager::TrackOpenScreen("scr_change_control");
    _layout.list.Choose(G::ProfileService().GetTypeJoystick());
    // This comes after the preselection, so the dialog starts with No on show even if Choose
    // reports a choice and brings up Yes.
    showStep(false);
}

void SwitchControl::offerYes(bool yes)
{
    // Exactly one of the two buttons is visible after each call.
    _layout.yes.GetObject().SetActive(yes);
    _layout.no.GetObject().SetActive(!yes);
}

void SwitchControl::showStep(bool confirming)
{
    _confirming = confirming;
    _layout.content.SetText(TextHelper::GetTextByKey(confirming ? "switch_control_noted" : "switch_control"));
    _layout.yes.SetText(TextHelper::GetTextByKey(confirming ? "ok" : "yes"));
    _layout.list.GetObject().SetActive(!confirming);
    // The picture is set in both steps but visible only in the second. It shows the style that the
    // profile holds at this moment.
    _layout.joystick.SetPicture(ControlList::PictureOf(G::ProfileService().GetTypeJoystick()));
    _layout.joystick.GetObject().SetActive(confirming);
    offerYes(confirming);
}

void SwitchControl::yesClicked()
{
    if (!_confirming) {
        showStep(true);
        return;
    }
    TrackingManager::TrackTapButton(
        ControlList::ButtonName(G::ProfileService().GetTypeJoystick(), "btn_switch_popup_ctrl_"));
    // The callback must run before the closing, since OnHidden clears it.
    OnYesBtnClicked();
    foundation::SceneManager::Close();
}

void BuildSwitchControl(engine::Object& root)
{
    using enum data::JoystickType;
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& dialog = kit::Dialog(canvas, "Controls");
    // The members are initialised in the order written, so this is also the order in which the
    // widgets join the dialog. The empty text and picture and the "Yes" are filled in by showStep.
    const SwitchControl::Layout layout{
        .content = kit::Body(dialog, ""),
        .list = kit::Column(dialog, {.gap = 10}, {.size = {kit::Full, kit::Hug}})
                    .Add<ControlList>(std::array{BASIC, DRAG, TAP}),
        .joystick = kit::Icon(dialog, "", 300),
        .no = widgets::Button(dialog, TextHelper::GetTextByKey("no"), kit::Quiet, {.size = {340, kit::Auto}}),
        .yes = widgets::Button(dialog, "Yes", kit::Primary, {.size = {340, kit::Auto}})};
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(root.Add<SwitchControl>(layout), dialog.GetObject());
}

} // namespace classic
