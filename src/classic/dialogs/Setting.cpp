/*
 * Builds the classic settings dialog and handles its buttons. The handlers are free functions
 * without state: each reports the tap to tracking and then opens or closes a screen through the
 * SceneManager. BuildSetting adds the audio switches, subscribes the handlers with the Setting as
 * their subscriber, and makes the screen last, when the dialog is filled. Background music is the
 * one thing shared across screens: the story pauses it, and both the story's end and the showing
 * of the settings resume it.
 */
#include "classic/dialogs/Setting.h"

#include "classic/dialogs/AudioSwitches.h"
#include "classic/dialogs/Feedback.h"
#include "classic/dialogs/HowTo.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/Screen.h"
#include "foundation/screens/StoryData.h"
#include "foundation/widgets/Widgets.h"
#include "services/tracking/TrackingManager.h"

namespace classic {

using foundation::SceneManager;
using services::TrackingManager;

namespace {

void controlBtnClick()
{
    TrackingManager::TrackChangeControl("btn_setting_control");
    SceneManager::View(C::Scenes::ChooseController, false, true);
}

void helpBtnClick()
{
    TrackingManager::TrackTapButton("btn_setting_help");
    SceneManager::View(C::Scenes::HowTo, false, true, std::make_shared<HowTo::Data>());
}

void storyBtnClick()
{
    // The music pauses before the story is opened, and the callback below is its counterpart.
    // Leaving out either would let the music play over the story or stay silent after it.
    G::AudioPlayer().PauseLoopBackgroundMusic();
    TrackingManager::TrackTapButton("btn_setting_story");
    const auto story = std::make_shared<foundation::StoryData>();
    // The callback captures nothing and ignores the controller it gets, so it doesn't depend on
    // the settings still being there.
    story->OnHidden = [](foundation::Controller&) { G::AudioPlayer().ResumeLoopBackgroundMusic(); };
    SceneManager::View(C::Scenes::Story, false, false, story);
}

void feedbackBtnClick()
{
    TrackingManager::TrackTapButton("btn_setting_feedback");
    // The form gets fresh data with neither a rating nor a close callback set, unlike when the
    // rating dialog opens it.
    SceneManager::View(C::Scenes::Feedback, false, true, std::make_shared<Feedback::Data>());
}

void closeBtnClick()
{
    TrackingManager::TrackTapButton("btn_setting_close");
    SceneManager::Close();
}

} // namespace

void Setting::OnShown()
{
    G::AudioPlayer().ResumeLoopBackgroundMusic();
}

void BuildSetting(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& dialog = kit::Dialog(canvas, "Settings", kit::Indigo);
    auto& setting = root.Add<Setting>();
    // The prefix is the one that the tracking names in this file begin with, so a new button here
    // should keep to it.
    AudioSwitches::Build(dialog, "btn_setting_");
    // The helper captures the dialog and the setting by reference, which is fine as it is used
    // only during the build. What it subscribes is a plain function pointer, so no handler holds
    // on to these locals.
    const auto link = [&](std::string_view caption, std::string_view icon, void (*open)()) {
        widgets::Button(dialog, caption, {kit::Blue, icon}, {.size = {620, 124}}).OnClicked.Subscribe(&setting, open);
    };
    link("Controls", "ui/gear", controlBtnClick);
    link("Help", "ui/help", helpBtnClick);
    link("Story", "ui/scroll", storyBtnClick);
    link("Feedback", "ui/mail", feedbackBtnClick);
    widgets::CloseButton(dialog).OnClicked.Subscribe(&setting, closeBtnClick);
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(setting, dialog.GetObject());
}

} // namespace classic
