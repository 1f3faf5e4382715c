/*
 * Drives the interface with taps, drags, keys and text, and checks which control reacts. NewCanvas
 * and Box build the scene, and AddButton gives each button a handler that appends its name to
 * Clicks, so that string records which buttons were clicked and in what order. Input that is fed
 * by hand is followed by Frames, which lets the engine handle it before the next check.
 */
#include "engine/ui/Pointer.h"

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Query.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class PointerTest : public EngineTest {
protected:
    static Object& NewCanvas(int order)
    {
        Object& canvas = Object::Create("Canvas");
        canvas.Add<Canvas>(order);
        return canvas;
    }

    static Object& Box(Object& parent, std::string name, Vec2 size, Vec2 position = {})
    {
        Object& box = parent.AddChild(std::move(name), position);
        box.Add<RectTransform>().SetSize(size);
        return box;
    }

    Button& AddButton(Object& parent, const std::string& name, Vec2 position = {})
    {
        auto& button = Box(parent, name, {200, 200}, position).Add<Button>();
        // The name is captured by value because the handler outlives the parameter; the button
        // itself owns the subscription.
        button.OnClick.Subscribe(&button, [this, name] { Clicks += name; });
        return button;
    }

    Object& Screen = NewCanvas(1);
    std::string Clicks;
};

TEST_F(PointerTest, TheForemostCatcherTakesTheClickAndDecorationDoesNot)
{
    AddButton(Screen, "a");
    Button& front = AddButton(Screen, "b");
    AddButton(NewCanvas(0), "c");
    Box(Screen, "Label", {500, 500}).Add<Text>("Hello");
    Tap({});
    EXPECT_TRUE(IsPointerOverControl());

    // A button that is switched off still catches the tap, so "a" behind it gets nothing. Only
    // when its group stops blocking does the next tap reach "a". Switching off the whole screen
    // then silences that one too, which leaves "ba".
    front.SetInteractable(false);
    Tap({});
    auto& group = front.GetObject().Add<CanvasGroup>();
    group.SetBlocksPointer(false);
    Tap({});
    Screen.Add<CanvasGroup>().SetInteractable(false);
    Tap({});
    Tap({200, 200});

    EXPECT_EQ(Clicks, "ba");
    EXPECT_FALSE(IsPointerOverControl());
}

TEST_F(PointerTest, ACanvasIsReachedWhereverItIsAddedOrMovedAndNotOnceItIsTakenAway)
{
    Object& field = Object::Create("Field");
    Object& holder = field.AddChild("Holder");
    Object& moved = NewCanvas(2);
    AddButton(moved, "m");
    moved.SetParent(&holder);
    Tap({});
    moved.Get<Canvas>().DestroyComponent();
    Frames();
    Tap({});
    moved.Add<Canvas>(2);
    Tap({});
    moved.SetParent(nullptr);
    Object& inner = holder.AddChild("Inner");
    AddButton(inner, "i");
    inner.Add<Canvas>(3);
    Tap({});
    inner.Destroy();
    Frames();
    Tap({});

    // The second tap finds no canvas above the button and adds nothing. The others give "m" below
    // plain objects, "m" with the canvas added again, "i" from the canvas of higher order, and "m"
    // once that is destroyed.
    EXPECT_EQ(Clicks, "mmim");
}

TEST_F(PointerTest, APressEndsWithoutAClickWhenTheFingerLeavesOrTheButtonGoes)
{
    Button& button = AddButton(Screen, "a");
    int held = 0;
    // Counts presses against releases, so a press that ended without its release would show in the
    // next check.
    button.OnPressed.Subscribe(&button, [&](bool down) { held += down ? 1 : -1; });
    Drag({}, {400, 0});

    Input::FeedDown({});
    Frames();
    EXPECT_EQ(held, 1);
    button.GetObject().SetActive(false);
    Input::FeedUp();
    Frames();
    EXPECT_EQ(held, 0);

    button.GetObject().SetActive(true);
    Input::FeedDown({});
    Frames();
    button.GetObject().Destroy();
    Frames();
    Input::FeedUp();
    Frames();
    EXPECT_EQ(Clicks, "");
}

TEST_F(PointerTest, AButtonInAScrollViewClicksUntilThePressBecomesADrag)
{
    Object& window = Box(Screen, "Window", {400, 400});
    window.Add<Mask>();
    Object& content = Box(window, "Content", {400, 2000});
    auto& view = window.Add<ScrollView>(RectTransform::Of(content), Vertical);
    // At the start the content's centre lies at 200 - 1000 = -800, which puts "a" at the middle of
    // the window and "b" at -400, where the mask hides it from the first tap.
    view.ScrollToStart();
    AddButton(content, "a", {0, 800});
    AddButton(content, "b", {0, 400});
    // Scrolling has to coast and spring back even while the game's time stands still.
    Time::SetScale(0);

    Tap({0, -400});
    Drag({}, {0, 10});
    EXPECT_EQ(Clicks, "a");

    Drag({0, -80}, {0, 80});
    EXPECT_EQ(Clicks, "a");
    const float released = content.LocalPosition().y;
    Wait(3);
    EXPECT_GT(content.LocalPosition().y, released + 100);

    view.ScrollToStart();
    Drag({0, 150}, {0, -150});
    // Position 1 is the start and 0 the end; a drag may pull past the start, but the view must
    // settle on exactly 1.
    EXPECT_GT(view.NormalizedPosition().y, 1);
    Wait(2);
    EXPECT_EQ(view.NormalizedPosition().y, 1);

    Input::FeedWheel(-100);
    Frames();
    EXPECT_EQ(view.NormalizedPosition().y, 0);
}

TEST_F(PointerTest, AToggleGroupKeepsExactlyOneOn)
{
    auto& group = Screen.Add<ToggleGroup>();
    auto& left = Box(Screen, "Left", {100, 100}, {-100, 0}).Add<Toggle>(true);
    auto& right = Box(Screen, "Right", {100, 100}, {100, 0}).Add<Toggle>();
    left.Join(group);
    right.Join(group);
    Tap({100, 0});
    Tap({100, 0});
    EXPECT_FALSE(left.IsOn());
    EXPECT_TRUE(right.IsOn());
}

TEST_F(PointerTest, ATextFieldTakesTypingOnlyWhileItHasTheFocus)
{
    Object& box = Box(Screen, "Field", {400, 100});
    auto& text = Box(box, "Text", {400, 100}).Add<Text>("");
    auto& field = box.Add<TextField>({.text = &text, .maxLength = 5});
    const auto type = [&](std::string_view typed) {
        Input::FeedText(typed);
        Frames();
    };
    type("no");
    Tap({});
    // The limit of 5 counts characters, not bytes: "é" takes two bytes in UTF-8 and still fits as
    // the fifth, while "x" is dropped. Backspace then removes it whole, and the typed "<br>" is
    // shown as text, not taken as markup.
    type("<br>éx");
    EXPECT_EQ(field.Value(), "<br>é");
    Input::FeedKey(Key::Backspace);
    Frames();
    Tap({0, 500});
    type("no");
    EXPECT_EQ(field.Value(), "<br>");
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("<br>"));
}

TEST_F(PointerTest, QueriesReportOnlyWhatCanBeSeenAndReached)
{
    Box(AddButton(Screen, "half").GetObject(), "Caption", {200, 50}).Add<Text>("<color=#ff0000>Play</color>");
    AddButton(Screen, "covered", {300, 0});
    AddButton(Screen, "off", {0, 400}).SetInteractable(false);
    // The cover reaches from x -20 to 580 in front of the screen. It hides "covered" entirely but
    // leaves the left part of "half" free, so the point found for "Play" must lie there and not at
    // the button's centre.
    Box(NewCanvas(2), "Cover", {600, 300}, {280, 0}).Add<Blocker>();
    Box(Screen, "Faded", {200, 50}).Add<Text>("Faded").SetAlpha(0);
    Box(Screen, "Away", {200, 50}, {2000, 0}).Add<Text>("Away");

    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("Play"));
    ASSERT_EQ(ReachableControls().size(), 1u);
    Tap(FindControl("Play").value().point);
    EXPECT_EQ(Clicks, "half");
}

} // namespace
