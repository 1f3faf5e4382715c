/*
 * Shows the intro film and leaves it once. OnShown opens the gate and starts playVideo, while
 * Update and the back key can cut it short; all three ways out meet in onSkipClick, which picks
 * the next screen.
 */
#include "app/intro/Story.h"

#include "classic/tutorial/Tutorial.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/Screen.h"
#include "kit/Kit.h"

namespace app {

using foundation::SceneManager;

namespace {
constexpr float ClosingSeconds = 1.0f;
}

void Story::OnActive(const foundation::DataPtr&)
{
    // The prompt is there from the start, but the video stays hidden until it is prepared.
    _title.SetActive(true);
    _video.GetObject().SetActive(false);
}

void Story::OnShown()
{
    _hasClose = false;
    StartRoutine(playVideo());
}

void Story::Update()
{
    if (engine::Input::IsTouching()) {
        onSkipClick();
    }
}

engine::Task<> Story::playVideo()
{
    _video.Prepare();
    while (!_video.IsPrepared()) {
        engine::Log::Info("Preparing Video");
        co_await engine::NextFrame();
    }
    _video.GetObject().SetActive(true);
    _video.Play();
    G::AudioPlayer().PlayBackgroundMusic("story_theme");
    co_await engine::Until([&] { return !_video.IsPlaying(); });
    engine::Log::Info("Video play done!");
    co_await engine::Seconds(ClosingSeconds);
    onSkipClick();
}

void Story::onSkipClick()
{
    // Update may call this on every frame of a touch; the exchange lets only the first call
    // through.
    if (std::exchange(_hasClose, true)) {
        return;
    }
    // A touch may come while playVideo still waits, and it must not start the video or the music
    // after the exit.
    StopAllRoutines();
    G::AudioPlayer().StopBackgroundMusic();
    // A replay, or an opening without data, has no next screen and just closes.
    if (const auto data = Argument<Data>(); data && data->FirstTime) {
        if (classic::Tutorial::IsDue()) {
            SceneManager::Scene(C::Scenes::Tutorial, true);
        } else {
            SceneManager::View(C::Scenes::TarnelMainMenu, true, false);
        }
    } else {
        SceneManager::Close(false);
    }
}

void BuildStory(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas, kit::color::Plum);
    auto& video = kit::Box(canvas, {.name = "Video"}).Add<engine::VideoPlayer>(StageStoryFilm);
    auto& title = kit::Label(canvas, "Tap to skip", kit::Caption.Sized(38), {.anchor = kit::Bottom, .at = {0, 50}});
    foundation::MakeScreen(root.Add<Story>(video, title.GetObject()));
}

} // namespace app
