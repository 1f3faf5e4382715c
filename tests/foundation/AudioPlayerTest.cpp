/*
 * Drives an audio player through bursts, stops and the stored on and off switches, and reads the
 * outcome from the audio sources on its object. The fixture initialises the player, but the tests
 * call Ready themselves, because one of them has to store its preferences first.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/audio/ShippedAudio.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace foundation;
using platform::Preferences;

namespace Music = C::AudioIds::Music;
namespace Sound = C::AudioIds::Sound;

namespace {

struct AudioPlayerTest : EngineTest {
    // The values are indexes into the sources found on the player's object, so their order must
    // match the order in which those are found.
    enum Source { OneShots, Throttled, Jingle, Loop };

    AudioPlayerTest() { player.Init(); }
    void Ready() { player.Ready(ShippedAudioClips(), RegularAudioIds()); }
    AudioSource& Of(Source source) { return *player.GetObject().FindAll<AudioSource>().at(source); }

    /// Whether one more play of a throttled sound is let through.
    bool Sounds(const char* id)
    {
        // Silenced first, so that a source still busy with an earlier play is not taken for a
        // success. A play that gets through uses up a slot.
        Of(Throttled).Stop();
        player.PlaySound(id);
        return Of(Throttled).IsPlaying();
    }

    AudioPlayer& player = Object::Create("AudioPlayer").Add<AudioPlayer>();
};

} // namespace

TEST_F(AudioPlayerTest, ABurstIsCutToTenUntilTheirSlotsAreFree)
{
    Ready();
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(Sounds(Sound::Invisible));
    }
    EXPECT_FALSE(Sounds(Sound::Invisible));
    // The limit is kept per sound: another id still gets through.
    EXPECT_TRUE(Sounds(Sound::Teleport));

    const float length = AudioClip::Get(Sound::Invisible).Length();
    // Slots are held for a share of the clip's length. At 0.35 of it they are still taken, at 0.45
    // they are free.
    Wait(0.35f * length);
    EXPECT_FALSE(Sounds(Sound::Invisible));
    Wait(0.1f * length);
    EXPECT_TRUE(Sounds(Sound::Invisible));
}

TEST_F(AudioPlayerTest, StoppingASoundSparesOnlyTheThrottledOnes)
{
    Ready();
    player.PlaySound("unknown");
    EXPECT_FALSE(Of(OneShots).IsPlaying());

    player.PlaySound(Sound::FireBreath);
    player.PlaySound(Sound::Teleport);
    EXPECT_TRUE(Of(OneShots).IsPlaying());
    // The id does not select what stops: Bomb was never played, yet FireBreath ends.
    player.StopSound(Sound::Bomb);
    EXPECT_FALSE(Of(OneShots).IsPlaying());
    EXPECT_TRUE(Of(Throttled).IsPlaying());
}

TEST_F(AudioPlayerTest, TheStoredSwitchesSilenceAndMusicIsRememberedUntilStopped)
{
    Preferences::SetInt(C::PlayerPrefKeys::IsEnableSound, 0);
    Preferences::SetInt(C::PlayerPrefKeys::IsEnableMusic, 0);
    Ready();
    EXPECT_FALSE(Sounds(Sound::Teleport));
    player.PlayLoopBackgroundMusic(Music::MainMenu);
    EXPECT_FALSE(Of(Loop).IsPlaying());

    // Music asked for while switched off is remembered and starts now.
    player.SetIsEnableMusic(true);
    EXPECT_TRUE(Of(Loop).IsPlaying());
    EXPECT_EQ(Preferences::GetInt(C::PlayerPrefKeys::IsEnableMusic, 0), 1);

    player.PlayBackgroundMusic(Music::Gameplay);
    player.SetIsEnableMusic(false);
    EXPECT_FALSE(Of(Loop).IsPlaying() || Of(Jingle).IsPlaying());

    // Stopping while silent must also forget the track, so switching music on again, even twice,
    // brings nothing back.
    player.StopBackgroundMusic();
    player.SetIsEnableMusic(true);
    EXPECT_FALSE(Of(Loop).IsPlaying() || Of(Jingle).IsPlaying());
    player.SetIsEnableMusic(false);
    player.SetIsEnableMusic(true);
    EXPECT_EQ(Logged("missing sound"), 0);
}
