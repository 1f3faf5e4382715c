#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// The parameter names SDL's sound driver: one that takes the sound and one that does not exist.
struct AudioTest : EngineTest, testing::WithParamInterface<std::string> {
    AudioTest()
    {
        setenv("SDL_AUDIODRIVER", GetParam().c_str(), 1);
        EXPECT_EQ(Mixer::Open(), GetParam() == "dummy");
    }
};

} // namespace

TEST_P(AudioTest, ClipsKnowTheirLengthAndDecode)
{
    EXPECT_NEAR(AudioClip::Get("omc").Length(), 5.0f, 0.01f);
    EXPECT_TRUE(AudioClip::Get("dravik_story").IsStreamed());
    EXPECT_THROW(AudioClip::Get("nothing"), ResourceError);

    auto& source = Object::Create("Speaker").Add<AudioSource>();
    for (const std::string& name : Resources::List("audio", ".ogg")) {
        source.PlayOneShot(AudioClip::Get(name));
    }
}

TEST_P(AudioTest, PlayingFollowsTheRealClockAndWaitsOutAPause)
{
    Time::SetScale(0.0f);
    auto& source = Object::Create("Speaker").Add<AudioSource>({.clip = &AudioClip::Get("omc")});
    source.Play();
    Wait(4.0f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Wait(3.0f);
    source.Resume();
    Wait(0.9f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLooping(true);
    source.Play();
    Wait(6.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values("dummy", "absent"));
