/*
 * Checks that the settings dialog shows the stored sound, music and haptic states and stores a
 * change when a switch is tapped. Open returns the switches as they stand, Close uses the back
 * key, and opening again shows whether a change lasted. No scene lies beneath the dialog here,
 * which is why Close can wait for an empty stack.
 */
#include "app/Screens.h"
#include "common/SettingsPanel.h"
#include "engine/scene/Object.h"
#include "foundation/C.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/screens/Controller.h"
#include "foundation/screens/SceneManager.h"
#include "foundation/widgets/XToggle.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace {

using foundation::SceneManager;
using platform::Preferences;
namespace Keys = C::PlayerPrefKeys;

class TarnelSettingsTest : public GameTest {
protected:
    TarnelSettingsTest() { app::RegisterScreens(); }

    /// Sound, music and haptic, as the open dialog shows them.
    std::vector<bool> Open()
    {
        SceneManager::Popup(C::Scenes::TarnelSettings, true);
        EXPECT_TRUE(WaitUntil(SceneManager::TopTakesInput));
        std::vector<bool> shown;
        // The switches are told apart by their order in the object tree alone.
        for (const foundation::XToggle* toggle :
             SceneManager::Top()->GetObject().FindAllInChildren<foundation::XToggle>()) {
            shown.push_back(toggle->IsOn());
        }
        return shown;
    }

    void Close()
    {
        SceneManager::Top()->OnKeyBack();
        EXPECT_TRUE(WaitUntil([] { return SceneManager::StackNames().empty(); }));
    }

    void Press(std::string_view name)
    {
        TapControl(name);
        Frames(2);
    }
};

TEST_F(TarnelSettingsTest, OnlyTheSwitchesStoreAndTheDialogShowsWhatWasStored)
{
    G::AudioPlayer().SetIsEnableSound(true);
    G::AudioPlayer().SetIsEnableMusic(true);
    // A new player feels the haptics, and opening the dialog stores nothing.
    EXPECT_EQ(Open(), (std::vector{true, true, true}));
    Close();
    EXPECT_FALSE(Preferences::HasKey(common::TarnelHaptic::Key));

    Open();
    Press("Music");
    Press("Haptic");
    Close();
    EXPECT_FALSE(G::AudioPlayer().IsEnableMusic());
    // The default of 1 is what a missing key would give, so reading 0 proves that the value was
    // written.
    EXPECT_EQ(Preferences::GetInt(Keys::IsEnableMusic, 1), 0);
    EXPECT_TRUE(G::AudioPlayer().IsEnableSound());
    EXPECT_EQ(Preferences::GetInt(common::TarnelHaptic::Key, 1), 0);
    EXPECT_EQ(Open(), (std::vector{true, false, false}));
}

} // namespace
