/*
 * Drives SceneManager through whole frames with small scenes built in code, and checks what each
 * screen is told and in what order. A Witness on the root of each defined scene appends lines to
 * one list that the fixture owns; a test acts, waits, then compares and empties that list. Other
 * checks look at the stack of names, canvas sort orders, the main camera and where taps land. The
 * fixture's constructor registers the common scenes and opens "Main" before a test begins, so a
 * test has to define only the extra scenes it opens.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/screens/Screen.h"
#include "foundation/screens/animations/PirroSceneAnimationUnlockEnemies.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace foundation;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Lines = std::vector<std::string>;

constexpr Vec2 PanelSize{600, 400};
constexpr float FadeSeconds = 0.25f;
constexpr float AnimationSeconds = 0.25f;

/// A screen that writes down what it is told.
struct Witness final : Controller {
    explicit Witness(Lines& lines) : lines(lines) {}

    void OnActive(const DataPtr&) override { Note("active"); }
    void OnFocus(bool focus) override { Note(focus ? "focus" : "blur"); }
    void OnShown() override { Note("shown"); }
    void OnHidden() override { Note("hidden"); }
    // The scene's name comes first, so that events of several screens can share one list and be
    // compared in the order they happened, as in "Main blur", "Roll active".
    void Note(const char* what) { lines.push_back(SceneName() + " " + what); }

    // Belongs to the fixture and not to the screen, so the lines outlive a screen that is hidden
    // or destroyed.
    Lines& lines;
};

/// Starts with the main scene "Main" shown. Each screen has a panel in the middle, which is also a button.
struct ScreensTest : EngineTest, Owner {
    ScreensTest()
    {
        SceneManager::SetSceneFadeTime(FadeSeconds);
        SceneManager::SetSceneAnimationTime(AnimationSeconds);
        for (const char* name : {"Main", "Other", "Plain", "Loading"}) {
            Define(name, [](Controller& screen, Object&) { MakeScreen(screen); });
        }
        // These two get an animation that moves their panel; the four above are made without one.
        Define("Roll", [](Controller& screen, Object& panel) { MakeScreen<PirroSceneAnimation>(screen, panel); });
        Define("Pop", [](Controller& screen, Object& panel) { MakeScreen<SceneLegacyAnimation>(screen, panel); });
        SceneManager::Scene("Main", true);
        Settle();
        // Throws away what opening "Main" wrote, so that a test starts with an empty list.
        Heard();
    }
    // The engine stops in the destructor's body, while `lines` still exists: the controllers hold
    // a reference to it, and members are destroyed only after the body.
    ~ScreensTest() override { StopEngine(); }

    // Registers a builder for the scene. The builder copies `name` and `finish`, as it runs after
    // this call has returned. `finish` comes last because it needs both the controller and the
    // sized panel.
    void Define(const std::string& name, std::function<void(Controller&, Object& panel)> finish)
    {
        Scene::Register(name, [=, this](Object& root) {
            root.AddChild("Front").Add<Canvas>(7);
            Object& canvas = root.AddChild("Canvas");
            canvas.Add<Canvas>(3);
            Object& panel = canvas.AddChild("Panel");
            // The panel of "Main" fills the canvas, so a tap beside the smaller panel of another
            // screen reaches the button of "Main" unless something blocks it.
            ui::RectTransform::Of(panel).SetSize(name == "Main" ? CanvasSize : PanelSize);
            auto& screen = root.Add<Witness>(lines);
            panel.Add<ui::Button>().OnClick.Subscribe(&screen, [&screen] { screen.Note("clicked"); });
            finish(screen, panel);
        });
    }

    DataPtr Callbacks()
    {
        return std::make_shared<Data>([](Controller& screen) { screen.As<Witness>().Note("data shown"); },
                                      [](Controller& screen) { screen.As<Witness>().Note("data hidden"); });
    }

    // Waits up to two seconds for the top screen to take input, which ends a transition. A failed
    // ASSERT leaves only this method; the test itself runs on.
    void Settle() { ASSERT_TRUE(WaitUntil(SceneManager::TopTakesInput, 2.0f)); }
    // Empties the list while returning it, so each check covers just what was written since the
    // call before.
    Lines Heard() { return std::exchange(lines, {}); }
    void PressBack()
    {
        Input::FeedKey(Key::Back);
        Frames();
    }
    // Finds a loaded root even when it is inactive, and gives null when there is none. Depth()
    // uses the result unchecked, so its scene must be loaded.
    static Object* Root(std::string_view name)
    {
        const auto found = std::ranges::find(Scene::Roots(), name, &Object::Name);
        return found == Scene::Roots().end() ? nullptr : *found;
    }
    static int Depth(std::string_view name, std::string_view canvas = "Canvas")
    {
        return Root(name)->FindChild(canvas)->Get<Canvas>().SortOrder();
    }

    Lines lines;
};

} // namespace

TEST_F(ScreensTest, AnAnimatedViewIsToldInOrderEvenInAPausedGame)
{
    ControllerSupporter::OnOpen().Subscribe(this, [](Controller& screen) { screen.As<Witness>().Note("open"); });
    ControllerSupporter::OnClose().Subscribe(this, [](Controller& screen) { screen.As<Witness>().Note("close"); });
    // With game time standing still, the transitions below finish only if they do not run on
    // scaled time.
    Time::SetScale(0.0f);

    SceneManager::View("Roll", false, true, Callbacks());
    EXPECT_THAT(Heard(), IsEmpty());
    // One animation's length brings the blur and the focus, but not yet "shown", which waits for
    // the end of the transition.
    Wait(AnimationSeconds);
    EXPECT_THAT(Heard(), ElementsAre("Main blur", "Roll active", "Roll focus"));
    EXPECT_TRUE(Camera::Main().IsBlurred());
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("Roll shown", "Roll data shown", "Roll open"));

    SceneManager::Close();
    EXPECT_FALSE(Camera::Main().IsBlurred());
    // The screen below gets its focus back on the fourth frame after closing, well before the
    // leaving screen is told that it is blurred and hidden.
    Frames(3);
    EXPECT_THAT(Heard(), IsEmpty());
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("Main focus"));
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("Roll blur", "Roll hidden", "Roll data hidden", "Roll close"));
    EXPECT_FALSE(Root("Roll")->IsActiveSelf());
}

TEST_F(ScreensTest, AMainSceneChangesBehindBlackAndIsAnnouncedAfterTheFade)
{
    SceneManager::View("Plain", false, false);
    Settle();
    Heard();
    Time::SetScale(0.0f);

    SceneManager::Scene("Other", true, Callbacks());
    EXPECT_EQ(Time::Scale(), 1.0f);
    // The change of scene has just set the scale back to 1; pausing again makes the fade itself
    // run in a paused game.
    Time::SetScale(0.0f);
    // The first line marks the moment of the change. The cover must be fully black by then, or the
    // player would see the screens being swapped.
    ASSERT_TRUE(WaitUntil([&] { return !lines.empty(); }, FadeSeconds + 0.1f));
    EXPECT_EQ(Root("SceneTransition")->FindInChildren<ui::Image>()->GetColor(), Black);
    Frames();
    EXPECT_THAT(Heard(),
                ElementsAre("Plain blur", "Plain hidden", "Main blur", "Main hidden", "Other active", "Other focus"));
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("Other shown", "Other data shown"));
    // One check for three things: both old roots are gone, and the camera is no longer blurred.
    EXPECT_FALSE(Root("Main") || Root("Plain") || Camera::Main().IsBlurred());
    EXPECT_EQ(SceneManager::CurrentSceneName(), "Other");
}

TEST_F(ScreensTest, WithoutClearingAMainSceneIsKeptAndUsedAgain)
{
    // Kept to compare identity later: the same object must come back, not a new one with the same
    // name.
    const Ref main(Root("Main"));
    SceneManager::Scene("Other", false);
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("Main blur", "Other active", "Other focus", "Main hidden", "Other shown"));
    SceneManager::Scene("Main", false);
    Settle();
    EXPECT_EQ(&SceneManager::Top()->GetObject(), main.Get());

    SceneManager::View("Plain", true, false);
    SceneManager::View("Roll", false, false);
    Settle();
    Heard();
    // "Main" lies at the bottom of the stack here, so asking for it takes away both views above it
    // and adds nothing.
    SceneManager::Scene("Main", false);
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("Plain blur", "Plain hidden", "Main focus", "Roll blur", "Roll hidden"));
    EXPECT_THAT(SceneManager::StackNames(), ElementsAre("Main"));
}

TEST_F(ScreensTest, AFullScreenViewHidesTheScreenBelowAndOnlyATweenAnnouncesItAgain)
{
    for (const auto& [name, announcements] : {std::pair{"Roll", 1}, {"Pop", 0}}) {
        SceneManager::View(name, true, true);
        Settle();
        EXPECT_EQ(Heard().back(), "Main hidden");
        EXPECT_FALSE(Root("Main")->IsActiveSelf());

        SceneManager::Close();
        // The screen below is active at once, since it shows while the view above is still
        // leaving.
        EXPECT_TRUE(Root("Main")->IsActiveSelf());
        Settle();
        EXPECT_EQ(std::ranges::count(Heard(), "Main shown"), announcements);
    }
}

TEST_F(ScreensTest, ScreensStackInDepthBandsAndCloseByName)
{
    SceneManager::View("Plain", false, false);
    // The first opening has not settled yet; a name that is already on the stack is refused even
    // then.
    EXPECT_THROW(SceneManager::View("Plain", false, false), InvalidOperation);
    Settle();
    SceneManager::Popup("Pop", true);
    Settle();
    // The canvases of "Plain" are built with orders 3 and 7 and end up at 10 and 11: their order
    // is kept, their gaps are not. The popup starts far above, at 80.
    EXPECT_EQ(std::tuple(Depth("Main"), Depth("Plain"), Depth("Plain", "Front"), Depth("Pop")),
              std::tuple(0, 10, 11, 80));

    // Closing a name that is not on the stack does nothing, and opening an unregistered one
    // throws. Neither may leave a transition under way, which the check of input shows.
    SceneManager::Close(true, "Roll");
    EXPECT_THROW(SceneManager::View("Unknown", false, false), InvalidOperation);
    EXPECT_TRUE(SceneManager::TopTakesInput());

    SceneManager::Close(true, "Plain");
    Settle();
    EXPECT_THAT(SceneManager::StackNames(), ElementsAre("Main", "Pop"));
}

TEST_F(ScreensTest, WhatLiesBelowADialogOnTopIsDrawnAsAStillPicture)
{
    const auto still = [] { return Camera::Main().StillBelowOrder(); };
    EXPECT_EQ(still(), std::nullopt);
    SceneManager::View("Plain", false, false);
    Settle();
    // The order is that of the top dialog's own canvas, 10 for a view and 80 for a popup. Under a
    // full-screen view there is no such order.
    EXPECT_EQ(still(), 10);
    SceneManager::Popup("Pop", true);
    Settle();
    EXPECT_EQ(still(), 80);
    SceneManager::View("Roll", true, false);
    Settle();
    EXPECT_EQ(still(), std::nullopt);

    SceneManager::Close();
    Settle();
    EXPECT_EQ(still(), 80);
    SceneManager::Close();
    SceneManager::Close();
    Settle();
    EXPECT_EQ(still(), std::nullopt);
}

TEST_F(ScreensTest, WhatLiesBelowADialogStaysAStillPictureUntilTheDialogHasLeft)
{
    // The screens below mostly stand still until it has gone: a skill draft's run stays frozen while it shrinks away.
    const auto still = [] { return Camera::Main().StillBelowOrder(); };
    for (const char* name : {"Pop", "Roll"}) {
        SceneManager::Popup(name, true);
        Settle();
        const std::optional<int> open = still();
        ASSERT_TRUE(open.has_value());
        SceneManager::Close();
        Frames(2);
        EXPECT_EQ(still(), open) << name;
        // Four times the animation's length, so the dialog has surely gone.
        Wait(1.0f);
        EXPECT_THAT(SceneManager::StackNames(), ElementsAre("Main"));
        EXPECT_EQ(still(), std::nullopt) << name;
    }
    // Nor does a dialog that is opened again while it leaves, or one closed without an animation, leave it behind.
    SceneManager::Popup("Pop", true);
    Settle();
    SceneManager::Close();
    Frames(2);
    SceneManager::Popup("Pop", true);
    Settle();
    SceneManager::Close(false);
    Frames(2);
    EXPECT_EQ(still(), std::nullopt);
}

TEST_F(ScreensTest, ShieldsBlockTapsDuringATransitionAndBehindAPopup)
{
    // The panel reaches only 200 up from the centre, so this point misses it but still hits the
    // panel of "Main".
    constexpr Vec2 BesideThePanel{0, 800};
    // Counts clicks on whichever screen got them, and empties the list on the way, so that one tap
    // does not add to the next count.
    const auto clicksAt = [&](Vec2 point) {
        Tap(point);
        return std::ranges::count_if(Heard(), [](const std::string& line) { return line.ends_with("clicked"); });
    };
    SceneManager::View("Pop", false, true);
    EXPECT_EQ(clicksAt(BesideThePanel), 0);
    Settle();
    EXPECT_EQ(clicksAt(BesideThePanel), 1);

    // The second opening shows that the canvas still has just the panel and one other child, so
    // nothing piles up when a screen is used again.
    for (int opening = 0; opening < 2; ++opening) {
        SceneManager::Popup("Plain", false);
        Settle();
        EXPECT_EQ(clicksAt(BesideThePanel), 0);
        EXPECT_EQ(Root("Plain")->FindChild("Canvas")->Children().size(), 2u);
        SceneManager::Close(false);
    }
}

TEST_F(ScreensTest, TheBackKeyWaitsForTransitionsAndTheLoadingOverlay)
{
    SceneManager::SetLoadingSceneName("Loading");
    SceneManager::View("Pop", false, true);
    PressBack();
    Settle();
    EXPECT_FALSE(Root("Loading")->IsActiveSelf());

    EXPECT_TRUE(SceneManager::Loading(true)->IsActive());
    PressBack();
    EXPECT_THAT(SceneManager::StackNames(), ElementsAre("Main", "Pop"));

    SceneManager::Loading(false);
    // The first press closes "Pop"; "Main" stays however often the key is pressed after that.
    PressBack();
    PressBack();
    EXPECT_THAT(SceneManager::StackNames(), ElementsAre("Main"));

    SceneManager::Scene("Other", true);
    Settle();
    // The overlay outlives a change that clears the other screens, and stays above the popups' 80.
    EXPECT_EQ(Depth("Loading"), 99);
}

TEST_F(ScreensTest, EveryAnimationEndsInTheLaidOutPoseEachTime)
{
    Define("Roll2", [](Controller& screen, Object& panel) { MakeScreen<PirroSceneAnimation2>(screen, panel); });
    Define("Slide", [](Controller& screen, Object& panel) { MakeScreen<SceneCanvasAnimation>(screen, panel); });
    Define("Reveal", [](Controller& screen, Object& panel) {
        MakeScreen<PirroSceneAnimationUnlockEnemies>(screen, panel, panel.AddChild("Glow"), panel.AddChild("Light"));
    });
    for (const char* name : {"Roll", "Roll2", "Pop", "Slide", "Reveal"}) {
        // Covers an animated opening after an animated one, a plain one after an animated one, and
        // the reverse, so a pose left over from the previous round would show.
        for (const bool animated : {true, true, false, true}) {
            SCOPED_TRACE(name);
            SceneManager::View(name, false, animated);
            Settle();
            Wait(0.3f);
            Object& panel = *Root(name)->FindChild("Panel");
            const Rect rect = ui::RectTransform::Of(panel).CanvasRect();
            const auto* group = panel.FindInParents<CanvasGroup>();
            // A centred panel of 600 by 400 has its corners at (-300, -200) and (300, 200); the
            // distances of both corners from there are added up.
            EXPECT_LT(glm::length(rect.min + PanelSize / 2.0f) + glm::length(rect.max - PanelSize / 2.0f), 0.1f);
            EXPECT_EQ(group ? group->Alpha() : 1.0f, 1.0f);

            SceneManager::Close(animated);
            Settle();
            EXPECT_EQ(Heard().back(), std::string(name) + " hidden");
        }
    }
}

TEST_F(ScreensTest, AScreenReopenedWhileItLeavesStaysOpen)
{
    SceneManager::View("Pop", false, false);
    Settle();
    SceneManager::Close();
    Frames(8);
    SceneManager::View("Pop", false, true);
    // A fixed wait, not Settle(): the end of the interrupted closing could otherwise come after
    // the check and hide the screen again.
    Wait(1.0f);
    EXPECT_TRUE(SceneManager::TopTakesInput());
    EXPECT_EQ(Heard().back(), "Pop shown");
}

TEST_F(ScreensTest, ClosingACoveredScreenLeavesNoShieldUp)
{
    SceneManager::View("Pop", false, false);
    SceneManager::View("Plain", true, false);
    Settle();
    SceneManager::Close(true, "Pop");
    // A shield left behind by the covered screen would keep the top from taking input, and this
    // wait would fail.
    Settle();
    SceneManager::Close();
    Settle();
    EXPECT_THAT(SceneManager::StackNames(), ElementsAre("Main"));
}

TEST_F(ScreensTest, TheLastRequestForAMainSceneWinsWheneverItComes)
{
    // Moves the second request one frame later each round, from the same frame as the first
    // onwards, to meet the transition at its different stages.
    for (int frames = 0; frames < 35; ++frames) {
        SCOPED_TRACE(frames);
        SceneManager::View("Pop", false, true);
        SceneManager::Scene("Plain", true);
        Frames(frames);
        SceneManager::Scene("Other", true);
        Settle();
        EXPECT_THAT(SceneManager::StackNames(), ElementsAre("Other"));
        EXPECT_EQ(Heard().back(), "Other shown");
    }
}

TEST_F(ScreensTest, AFailingCallbackDoesNotHoldUpTheScreen)
{
    AllowError("broken");
    SceneManager::View("Plain", true, false,
                       std::make_shared<Data>([](Controller&) { throw std::runtime_error("broken"); }, nullptr));
    Settle();
    // This line comes after the "shown" callback, so hearing it proves that the opening went on
    // past the exception.
    EXPECT_EQ(Heard().back(), "Main hidden");
}
