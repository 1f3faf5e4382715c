/*
 * Runs audio sources with SDL's dummy sound driver and with a driver that does not exist, so that
 * playback must keep its time with or without a device. Each fixture sets SDL_AUDIODRIVER before
 * it opens the mixer, because SDL reads it on opening. Decoding in slices is then compared byte by
 * byte with SDL_mixer's own loading.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipDecoder.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

#include <SDL_mixer.h>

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

struct ClipDecoderTest : EngineTest {
    ClipDecoderTest()
    {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_TRUE(Mixer::Open());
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
    // Game time stands still from here on, so what the clip plays can come from the real clock
    // alone.
    Time::SetScale(0.0f);
    auto& source = Object::Create("Speaker").Add<AudioSource>({.clip = &AudioClip::Get("omc")});
    source.Play();
    // The clip lasts 5 seconds: 4.0 and 0.9 make 4.9, still playing, and 0.2 more passes the end.
    // The 3.0 paused must not count.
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
    // Longer than one round of 5 seconds, so only looping keeps it playing.
    Wait(6.0f);
    EXPECT_TRUE(source.IsPlaying());
    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values("dummy", "absent"));

TEST_F(ClipDecoderTest, SlicesGiveTheSamplesOfSdlMixersOwnLoading)
{
    for (const std::string& name : Resources::List("audio", ".ogg")) {
        const AudioClip& clip = AudioClip::Get(name);
        if (clip.IsStreamed()) {
            continue;
        }
        Mix_Chunk* whole = Mix_LoadWAV(clip.Path().c_str());
        ASSERT_TRUE(whole);
        ClipDecoder decoder(clip.Path());
        // Starts at 1 to count the last call, the one that returns true. A clip of 5 seconds needs
        // at least int(5 / 0.3) = 16.
        int slices = 1;
        while (!decoder.Decode(0.25f)) {
            ++slices;
        }
        Mix_Chunk* sliced = decoder.Take();
        ASSERT_TRUE(sliced) << name;
        // A slice may end a packet past its quarter of a second, but no further.
        EXPECT_GE(slices, int(clip.Length() / 0.3f)) << name;
        // Must stop the test on a mismatch: the comparison below reads as many bytes from the
        // whole chunk as the sliced one has.
        ASSERT_EQ(sliced->alen, whole->alen) << name;
        EXPECT_TRUE(std::equal(sliced->abuf, sliced->abuf + sliced->alen, whole->abuf)) << name;
        Mix_FreeChunk(sliced);
        Mix_FreeChunk(whole);
    }
}
