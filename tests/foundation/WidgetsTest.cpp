/*
 * Builds widgets on a bare screen, feeds them taps and drags, and checks their callbacks, sounds
 * and looks. The fixture provides the audio player before a test makes a widget, since clicks are
 * judged by whether its source plays. Time is paused throughout, so the waits here also prove that
 * the widgets' motion does not depend on game time. Callbacks mostly append to a local list, which
 * is compared at the end of the test.
 */
#include "foundation/widgets/Widgets.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Arc.h"
#include "engine/ui/Query.h"
#include "foundation/G.h"
#include "foundation/audio/ShippedAudio.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/XCurveSlider.h"
#include "foundation/widgets/XList.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace foundation;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

/// Runs in a paused game, where widgets must work too.
class WidgetsTest : public EngineTest {
protected:
    WidgetsTest()
    {
        auto& audio = G::Provide(Object::Create("AudioPlayer").Add<AudioPlayer>());
        audio.Init();
        audio.Ready(ShippedAudioClips(), RegularAudioIds());
        Time::SetScale(0);
    }

    /// Whether a sound has started since the last call.
    static bool Sounded()
    {
        // Stops the source after looking, so that a sound from an earlier tap cannot answer the
        // next call.
        auto& source = G::AudioPlayer().GetObject().Get<AudioSource>();
        const bool playing = source.IsPlaying();
        source.Stop();
        return playing;
    }

    void TapOn(std::string_view name)
    {
        // A frame passes first, so that the control is looked up after pending changes. A name
        // that matches no control throws from value().
        Frames();
        Tap(ui::FindControl(name).value().point);
    }

    Object& Screen = kit::ScreenCanvas(Object::Create("Screen")).GetObject();
};

TEST_F(WidgetsTest, AButtonClicksOnlyWhileEnabledAndNotLocked)
{
    XButton& button = widgets::Button(Screen, "Go");
    auto& other = kit::Icon(button, "ui/star");
    other.SetEnabled(false);
    button.SetOtherImage(other);
    int clicks = 0;
    button.OnClicked.Subscribe(&button, [&] { ++clicks; });

    button.SetEnable(false);
    Tap({});
    button.SetEnable(true);
    button.SetIsTutorial(true);
    // Both taps at the centre must be lost, the first because the button is disabled, the second
    // because it is locked.
    Tap({});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Sounded());
    EXPECT_FALSE(other.IsEnabled());

    button.SetIsTutorial(false);
    TapOn("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(Sounded());
    // A click swaps the pictures: the other image comes on and the button's own goes off.
    EXPECT_TRUE(other.IsEnabled());
    EXPECT_FALSE(button.Image()->IsEnabled());

    button.RemoveAllListeners();
    // This listener disables the button during its own click. No sound follows, so the sound
    // depends on the state after the listeners have run.
    button.OnClicked.Subscribe(&button, [](XButton& self) { self.SetEnable(false); });
    TapOn("Go");
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Sounded());
}

TEST_F(WidgetsTest, AButtonSwellsAndSettlesEvenWhenSwitchedOffUnderTheFinger)
{
    XButton& button = widgets::Button(Screen, "Go");
    Input::FeedDown({});
    Wait(0.2f);
    EXPECT_FLOAT_EQ(button.GetObject().LocalScale().x, 1.2f);
    // Disabled while held down: the button must still shrink back and not stay at 1.2.
    button.SetEnable(false);
    Input::FeedUp();
    Wait(0.2f);
    EXPECT_FLOAT_EQ(button.GetObject().LocalScale().x, 1.0f);
}

TEST_F(WidgetsTest, ALabelWithAnUnknownKeyIsAnErrorAndKeepsItsText)
{
    static const TextHelper::Table NoTexts;
    G::Provide(NoTexts);
    AllowError("no_such_key");
    // An unknown key is only logged while the label is made, but throws when it is set later.
    XLabel& label = widgets::Label(Screen, "no_such_key");
    EXPECT_EQ(Logged("no_such_key"), 1);
    label.Text().SetText("Before");
    EXPECT_THROW(label.SetValue("nor_this"), InvalidOperation);
    EXPECT_EQ(label.Text().GetText(), "Before");
}

TEST_F(WidgetsTest, ACurvedBarShowsItsShareOfTheSweep)
{
    auto& arc = Screen.Add<Arc>({.sweepDegrees = -80});
    auto& bar = Screen.Add<XCurveSlider>(arc);
    // The share is held between 0 and 1 before it scales the sweep: 0.25 of -80 is -20, -0.5 gives
    // 0 and 1.2 gives the full -80.
    for (const auto& [percent, sweep] : {std::pair{0.25f, -20.0f}, {-0.5f, 0.0f}, {1.2f, -80.0f}}) {
        bar.SetPercent(percent);
        EXPECT_EQ(arc.SweepDegrees(), sweep);
    }
}

TEST_F(WidgetsTest, ASwitchTellsTwiceWhenSetAndOnceWhenTappedAndItsThumbFollows)
{
    XToggle& toggle = widgets::SwitchRow(Screen, "ui/music", "Music");
    std::vector<bool> heard;
    toggle.OnChange.Subscribe(&toggle, [&](bool on) { heard.push_back(on); });
    toggle.SetIsOn(false);
    toggle.SetIsOn(true);
    Wait(0.35f);
    EXPECT_FLOAT_EQ(Screen.FindChild("Thumb")->LocalPosition().x, 68.7f);
    TapOn("Music");
    // Setting it off tells nothing, setting it on tells twice, and the tap adds the single false.
    EXPECT_THAT(heard, ElementsAre(true, true, false));
    EXPECT_TRUE(Sounded());
}

TEST_F(WidgetsTest, TabsReportTouchesAndALockedOneShowsItsScore)
{
    platform::Preferences::SetInt("suriken_tutorial", 1);
    auto& tabs = widgets::ToggleTabs(Screen, {{"shuriken", "ui/shuriken"}, {"katana", "ui/sword"}, {"all", "ui/star"}});
    std::vector<std::string> touched;
    tabs.OnToggleTouch.Subscribe(&tabs, [&](const auto& entry) { touched.push_back(entry.Name); });
    tabs.Init("all");
    TapOn("shuriken");
    // Touching the tab that is already chosen is not reported again, so the list ends with one
    // entry.
    TapOn("shuriken");

    TapOn("katana");
    Wait(0.5f);
    EXPECT_THAT(ui::VisibleTexts(), Contains("50"));
    Wait(1.0f);
    EXPECT_THAT(ui::VisibleTexts(), Not(Contains("50")));
    TapOn("katana");
    Wait(0.5f);
    // Tapping the locked tab while its score shows puts the score away at once, without the wait
    // needed above.
    TapOn("katana");
    EXPECT_THAT(ui::VisibleTexts(), Not(Contains("50")));

    tabs.ActiveTutorial("all");
    // During the tutorial the other tabs are dead: this tap is not reported and "all" stays on.
    TapOn("shuriken");
    EXPECT_THAT(touched, ElementsAre("shuriken"));
    EXPECT_TRUE(tabs.GetToggleByName("all").Get<XToggle>().IsOn());
    EXPECT_THROW(tabs.Init("none"), InvalidOperation);
}

TEST_F(WidgetsTest, ACarouselSnapsAnItemToTheCentre)
{
    XScrollRect& carousel = widgets::Carousel(Screen, 180, 20);
    std::vector<Object*> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(&kit::Box(carousel.Content, {.size = {180, 180}}));
    }
    std::vector<int> snaps;
    carousel.OnSnapToItem.Subscribe(&carousel, [&](int index) { snaps.push_back(index); });

    // There is no item 4, so this does nothing. Neither this call nor the next is announced, as
    // the list of snaps starts with the drag's 3.
    carousel.SnapToItem(4, false, false);
    carousel.SnapToItem(0, 1, 0.5f, false, false);
    Frames();
    EXPECT_EQ(items[0]->Position().x, -100);

    // Items lie 200 apart, so a pull of 1000 goes past the last one, and the carousel settles on
    // item 3.
    Drag({500, 0}, {-500, 0});
    Wait(0.5f);
    EXPECT_EQ(items[3]->Position().x, 0);

    // Moving the finger only up leaves the content where it is, which counts as a tap.
    Drag({-200, 0}, {-200, 40});
    Wait(0.5f);
    // With item 3 in the centre, item 2 lay at -200, right under the tap, which brings it to the
    // centre.
    EXPECT_EQ(items[2]->Position().x, 0);
    EXPECT_THAT(snaps, ElementsAre(3, 3, 2));
}

TEST_F(WidgetsTest, AListRemovesItsRowsLastFirstAndDestroysThem)
{
    const Template row{"Row", [](Object& object) { widgets::AsText(object.Add<ui::Text>()); }};
    auto& list = Screen.Add<XList<XText>>(row, Screen);
    std::string removed;
    // The row can still be read in this callback, so it is told before the row is destroyed.
    list.OnItemRemoved.Subscribe(&list, [&](XText& item) { removed += item.Value(); });
    for (const char* text : {"a", "b", "c"}) {
        list.addItem().SetValue(text);
    }
    const Ref first(list.getItem(0));
    list.removeAllItems();
    EXPECT_EQ(removed, "cba");
    EXPECT_TRUE(Screen.Children().empty());
    // The rows leave the screen at once, but the reference is checked only after a frame has let
    // the destruction finish.
    Frames();
    EXPECT_FALSE(first);
}

} // namespace
