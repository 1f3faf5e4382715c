#pragma once

#include "foundation/screens/Controller.h"
#include "foundation/screens/StoryData.h"

namespace engine {
class Clip;
class VideoPlayer;
} // namespace engine

namespace app {

/// Plays the intro, and leaves at its end or at the first touch.
class Story final : public foundation::Controller {
public:
    using Data = foundation::StoryData;

    Story(engine::VideoPlayer& video, engine::Object& title) : _video(video), _title(title) {}

    void OnActive(const foundation::DataPtr& data) override;
    void OnShown() override;
    void OnKeyBack() override { onSkipClick(); }

private:
    void Update() override;
    engine::Task<> playVideo();
    void onSkipClick();

    engine::VideoPlayer& _video;
    engine::Object& _title;
    /// Also set until the screen has been shown, so that a touch cannot close it while it is still opening.
    bool _hasClose = true;
};

/// Stages the intro: the night's sushi wakes up, and the ninja deals with it.
engine::Clip StageStoryFilm(engine::Object& stage);

void BuildStory(engine::Object& root);

} // namespace app
