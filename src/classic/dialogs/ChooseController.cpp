/*
 * Runs the dialog for choosing an aiming style: the rows of a ControlList in a scroll list, with a
 * fade at either end. Touching a row stores the style at once, so closing has nothing to save and
 * just reports the style then in the profile.
 */
#include "classic/dialogs/ChooseController.h"

#include "classic/dialogs/ControlList.h"
#include "classic/dialogs/EdgeFade.h"
#include "data/profile/ProfileService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "platform/Preferences.h"
#include "services/ads/IAdsService.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

using platform::Preferences;

ChooseController::ChooseController(ControlList& list, engine::Object& fadeTop, engine::Object& fadeBottom)
    : _list(list), _fadeTop(fadeTop), _fadeBottom(fadeBottom)
{
    // The list starts at its top, and the scroll event that would hide this fade comes with a
    // change of position.
    _fadeTop.SetActive(false);
}

void ChooseController::OnActive(const foundation::DataPtr&)
{
    if (Preferences::GetInt(C::PlayerPrefKeys::NewQuest) == 1) {
        Preferences::SetInt(C::PlayerPrefKeys::NewQuest, 0);
    }
    // Ticks the stored style's row. This writes the same style back to the profile but doesn't
    // raise OnChosen.
    _list.Choose(G::ProfileService().GetTypeJoystick());
}

void ChooseController::OnShown()
{
    G::AdsService().ShowBanner();
}

void ChooseController::OnValueChangeScrollView(engine::Vec2 position)
{
    // The position is 1 at the top of the list and 0 at the bottom, so halfway, at 0.5, both fades
    // show.
    _fadeTop.SetActive(position.y < 1.0f);
    _fadeBottom.SetActive(position.y > 0.0f);
}

void ChooseController::Close()
{
    services::TrackingManager::TrackTapButton(
        ControlList::ButtonName(G::ProfileService().GetTypeJoystick(), "btn_help_ctrl_"));
    foundation::SceneManager::Close();
}

void BuildChooseController(engine::Object& root)
{
    using enum data::JoystickType;
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas, kit::color::Dim.WithAlpha(0.4f));
    auto& dialog = kit::Dialog(canvas, "Controls");
    // Tall enough for all five ways to aim, so that none hides below the fold.
    auto& window = kit::Box(dialog, {.size = {kit::Full, 1090}});
    auto& scroll = kit::ScrollList(window, {.gap = 10, .padding = 8});
    // The rows appear in the order given here.
    auto& list = scroll.Content().GetObject().Add<ControlList>(std::array{BASIC, TOUCH, DRAG, TAP, HIDDEN});

    auto& chooser = root.Add<ChooseController>(list, EdgeFade(window, kit::Top), EdgeFade(window, kit::Bottom));
    scroll.OnValueChanged.Subscribe(&chooser, &ChooseController::OnValueChangeScrollView);
    widgets::CloseButton(dialog).OnClicked.Subscribe(&chooser, ChooseController::Close);
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(chooser, dialog.GetObject());
}

} // namespace classic
