/*
 * Runs the pause menu: OnActive fills the quests, coins and standing, and OnShown adds the banner
 * and the tutorial marks. Resuming, by button or back key, runs the opener's callback and closes
 * the scene. Going home only reports the wish, while help and controls open further scenes on top.
 * OnHidden undoes the registrations and puts the banner back to what the run needs.
 */
#include "classic/dialogs/Pause.h"

#include "classic/dialogs/AudioSwitches.h"
#include "classic/dialogs/HowTo.h"
#include "classic/dialogs/PassionTutIcon.h"
#include "classic/dialogs/QuestItemInPauseList.h"
#include "classic/dialogs/RunStanding.h"
#include "common/CoinPanel.h"
#include "data/profile/ProfileService.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "platform/Preferences.h"
#include "services/ads/IAdsService.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

using foundation::SceneManager;
using platform::Preferences;
using services::TrackingManager;

Pause::Pause(const Layout& layout) : _view(layout)
{
    _view.resume.OnClicked.Subscribe(this, &Pause::resumeBtnClick);
    _view.home.OnClicked.Subscribe(this, &Pause::homeBtnClick);
    _view.help.OnClicked.Subscribe(this, &Pause::helpBtnClick);
    _view.control.OnClicked.Subscribe(this, &Pause::controlBtnClick);
}

void Pause::OnActive(const foundation::DataPtr&)
{
    // Opening the menu counts as having seen the news. The keys that QuestItemInPause forms from
    // this one plus a quest id are left alone, so each row can still show its own mark.
    if (Preferences::GetInt(C::PlayerPrefKeys::NewQuest) == 1) {
        Preferences::SetInt(C::PlayerPrefKeys::NewQuest, 0);
    }
    _view.quests.SetData(G::ProfileService().GetAllQuestID());
    // Has to follow SetData, which creates the rows that this opens.
    _view.quests.ShowRows();
    _view.coins.Init(true);
    if (const auto data = Argument<Data>()) {
        _view.standing.Show(data->Score, data->IndexCurrentRewardMilestone);
    } else {
        // Opened without data, the standing gets no score instead of a false 0.
        _view.standing.Show(std::nullopt, 0);
    }
}

void Pause::OnShown()
{
    G::AdsService().ShowBanner();
    // Both marks are built hidden, and appear from here only if their tutorial is still unused.
    _view.helpIcon.Init();
    _view.controllerIcon.Init();
}

void Pause::OnHidden()
{
    _view.quests.UnRegisterEvents();
    // The menu showed the banner regardless of this setting, so the run's own choice has to be
    // restored on leaving.
    if (G::ProfileService().IsShowBannerInActionPhase()) {
        G::AdsService().ShowBanner();
    } else {
        G::AdsService().HideBanner();
    }
    _view.coins.OnHidden();
}

void Pause::OnKeyBack()
{
    // The opener's callback runs before the scene is asked to close.
    OnResume();
    SceneManager::Close(true, SceneName());
}

void Pause::resumeBtnClick()
{
    TrackingManager::TrackTapButton("btn_pause_resume");
    // Shares the back key's path, so both ways of resuming stay alike.
    OnKeyBack();
}

void Pause::homeBtnClick()
{
    TrackingManager::TrackTapButton("btn_pause_home");
    OnReturnHome();
}

void Pause::helpBtnClick()
{
    TrackingManager::TrackTapButton("btn_pause_help");
    Preferences::SetInt(C::PlayerPrefKeys::HelpTutorial, 1);
    // Reads the preference just written, so the mark vanishes at once; called before the write, it
    // would stay until the next Init.
    _view.helpIcon.Init();
    SceneManager::View(C::Scenes::HowTo, false, true, std::make_shared<HowTo::Data>());
}

void Pause::controlBtnClick()
{
    TrackingManager::TrackChangeControl("btn_pause_control");
    Preferences::SetInt(C::PlayerPrefKeys::ControllerTutorial, 1);
    // Same order as for help: store the use first, then let the mark read it.
    _view.controllerIcon.Init();
    SceneManager::View(C::Scenes::ChooseController, false, true);
}

void BuildPause(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& coins = kit::Pill(canvas, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});
    auto& dialog = kit::Dialog(canvas, "Paused", kit::Indigo);
    auto& standing = RunStanding::Build(dialog);
    auto& quests = QuestItemInPauseList::Build(dialog);
    // The prefix matches the names that this menu's own buttons are tracked under.
    AudioSwitches::Build(dialog, "btn_pause_");
    auto& links = kit::Row(dialog, {.gap = 20});
    auto& help = widgets::Button(links, "Help", {kit::Blue, "ui/help"}, {.size = {370, 116}});
    auto& control = widgets::Button(links, "Controls", {kit::Blue, "ui/gear"}, {.size = {370, 116}});
    auto& buttons = kit::Row(dialog, {.gap = 20});
    // The help and control buttons are made beforehand because each is used twice here: as a
    // button to subscribe to, and as the parent of its mark.
    auto& pause = root.Add<Pause>(
        Pause::Layout{.coins = coins.GetObject().Add<common::CoinPanel>(widgets::AsText(coins.Text)),
                      .standing = standing,
                      .quests = quests,
                      .help = help,
                      .control = control,
                      .helpIcon = PassionTutIcon::Build(help, PassionTutIcon::Type::Help),
                      .controllerIcon = PassionTutIcon::Build(control, PassionTutIcon::Type::Control),
                      .home = widgets::Button(buttons, "Home", {kit::Quiet, "ui/home"}, {.size = {330, 136}}),
                      .resume = widgets::Button(buttons, "Resume", {kit::Primary, "ui/play"}, {.size = {410, 136}})});
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(pause, dialog.GetObject());
}

} // namespace classic
