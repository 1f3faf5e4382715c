/*
 * Builds the reward screen under the root it is given and hands the screen its parts through one
 * layout struct. The fixed widgets come first, then the markers on the bar, then the slots for
 * every possible number of boxes, and then the boxes that will fly to those slots. The screen is
 * added once all of these exist, and the touch area last, since it keeps a reference to the
 * screen. The places and scales of the slots come from a single table, which also decides how many
 * boxes there are.
 */
#include "classic/dialogs/PaperScroll.h"
#include "classic/progress/ItemRewardMilestone.h"
#include "classic/tutorial/RewardBoxItem.h"
#include "classic/tutorial/RewardMilestone.h"
#include "common/CoinCounter.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

using engine::Object;
using engine::Vec2;

namespace {

// The bar is centred on zero, so it ends at 390 on the right, short of the coin lane at 480.
constexpr float BarWidth = 780.0f;
constexpr int Markers = 3;
constexpr float BoxSize = 230.0f;
constexpr float SlotSize = 190.0f;
/// Right of the bar, the banner and the words, where the coins go up to the counter.
constexpr float CoinLaneX = 480.0f;

/// Where the boxes of a round stand, and how large they are.
struct Arrangement {
    float scale = 1.0f;
    std::vector<Vec2> places;
};

// The entry at index `i` must have `i + 1` places, as the screen's slots are ordered by the number
// of boxes in a round. The scale falls as the places get closer: two slots at 1.8 are 342 wide and
// stand 480 apart, while five at 1.25 are 237.5 wide and stand 335 apart in the upper row.
std::vector<Arrangement> arrangements()
{
    return {{2.2f, {{0, -220}}},
            {1.8f, {{-240, -220}, {240, -220}}},
            {1.5f, {{-230, -60}, {230, -60}, {0, -440}}},
            {1.5f, {{-230, -60}, {230, -60}, {-230, -440}, {230, -440}}},
            {1.25f, {{-335, -80}, {0, -80}, {335, -80}, {-170, -430}, {170, -430}}}};
}

/// Passes the touches on the ground behind the boxes to the screen.
class TouchArea final : public engine::Component, public engine::ui::PressHandler {
public:
    explicit TouchArea(RewardMilestone& screen) : _screen(screen) {}
    void OnPointerDown(const engine::ui::PointerEvent&) override { _screen.OnPointerDown(); }

private:
    RewardMilestone& _screen;
};

// Everything hangs under one outer object, but the button and both box icons sit on the inner
// `closed` object. The reward picture and the coin text are its siblings, so the closed box can be
// hidden without hiding what came out of it. The given name goes to the inner object, the one that
// is tapped.
RewardBoxItem& buildBox(Object& parent, const std::string& name, Object& effectRoot, common::CoinCounter& coins,
                        Object& coinLane)
{
    constexpr Vec2 Size{BoxSize, BoxSize};
    Object& box = kit::Box(parent, {.size = Size});
    Object& glow = kit::Glow(box, kit::color::Gold.WithAlpha(0.6f), 330).GetObject();
    Object& rays = kit::Rays(box, kit::color::Gold.WithAlpha(0.6f), 340).GetObject();
    Object& closed = kit::Box(box, {.name = name, .size = Size});
    return box.Add<RewardBoxItem>(
        RewardBoxItem::Layout{.button = widgets::AsButton(closed),
                              .glow = glow,
                              .itemBox = kit::Icon(closed, "pickups/reward_box_gift", 280).GetObject(),
                              .coinBox = kit::Icon(closed, "pickups/reward_box_coins", 280).GetObject(),
                              .effect = rays,
                              .reward = widgets::Image(box, "items/package3"),
                              .coinText = widgets::Text(box, "", kit::Accent.Sized(54), {.at = {0, -112}}),
                              .effectRoot = effectRoot,
                              .coinPanel = coins,
                              .coinLane = coinLane});
}

} // namespace

void BuildRewardMilestone(Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Backdrop(canvas);
    // Made before the content, as it is meant to catch only the touches that the boxes in front
    // leave over.
    Object& touchArea = kit::Box(canvas, {.name = "Continue"});
    Object& content = kit::Box(canvas);
    auto& coins = common::CoinCounter::Build(canvas);
    Object& effectRoot = kit::Box(canvas, {.name = "Effects"});
    Object& coinLane = kit::Box(content, {.name = "CoinLane", .at = {CoinLaneX, 0}, .size = {1, 1}});

    // Braced initialisers run in the order written, so the widgets are created from the scroll
    // down to the compensation text. The three lists start empty because the markers need the
    // finished slider, and the slots and boxes are counted from the table.
    RewardMilestone::Layout layout{
        .scroll = BuildMessageScroll(content, {.at = {0, 660}, .size = {720, 190}}),
        .title = kit::Label(content, "", kit::Heading, {.at = {0, 180}, .size = {980, 100}}),
        .score = kit::Label(content, "0", kit::Headline.In(kit::color::Gold), {.at = {0, 440}}),
        .slider = kit::Bar(content, kit::Jade, {.at = {0, 320}, .size = {BarWidth, 48}}),
        .tapToContinue = kit::Label(content, "Tap to continue", kit::Accent.Sized(56), {.at = {0, -760}}),
        .compensation = kit::Label(content, "", kit::Heading.Wrapped(), {.size = {880, 700}}),
        .markers = {},
        .boxes = {},
        .slots = {}};
    for (int i = 0; i < Markers; ++i) {
        layout.markers.push_back(&ItemRewardMilestone::Build(layout.slider));
    }
    // All five arrangements are built up front, 1 + 2 + 3 + 4 + 5 = 15 slots in all, and each
    // inner list keeps the order of its places.
    for (const Arrangement& arrangement : arrangements()) {
        std::vector<Object*>& slots = layout.slots.emplace_back();
        for (const Vec2& place : arrangement.places) {
            // A warm spot on the ground where a box will land; it goes out when the box arrives.
            Object& slot = kit::Box(content, {.at = place, .size = {SlotSize, SlotSize}});
            kit::Glow(slot, kit::color::Gold.WithAlpha(0.45f), SlotSize);
            slot.SetLocalScale(arrangement.scale);
            slots.push_back(&slot);
        }
    }
    // One box for each arrangement, which gives as many boxes as the largest arrangement has
    // slots. An entry added to the table therefore adds a box as well.
    for (std::size_t i = 0; i < layout.slots.size(); ++i) {
        layout.boxes.push_back(&buildBox(content, fmt::format("Box{}", i + 1), effectRoot, coins, coinLane));
    }

    auto& screen = root.Add<RewardMilestone>(std::move(layout));
    touchArea.Add<TouchArea>(screen);
    foundation::MakeScreen(screen);
}

} // namespace classic
