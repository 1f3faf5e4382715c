/*
 * Builds the objects of the quests screen and of its cards, and hands references to them to the
 * components that run them. `BuildQuest` lays out the screen and puts a `QuestItemList` on the
 * column; that list has `QuestItem::Build` as the template of its cards. A card is built with both
 * its faces, the quest and the countdown, and with empty or placeholder texts. The component is
 * added last in both functions, because its layout holds plain references to what was built
 * before.
 */
#include "hub/legacy/quests/Quest.h"

#include "classic/progress/StaminaManager.h"
#include "classic/run/QuestTime.h"
#include "common/CoinPanel.h"
#include "engine/render/CanvasGroup.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "hub/legacy/RewardFlights.h"
#include "hub/legacy/quests/QuestIcon.h"
#include "hub/legacy/quests/QuestItemList.h"

namespace hub::legacy {

namespace {

constexpr engine::Vec2 CardSize{960, 340};

// Icon and amount sit together in the group, so a reward can be shown or hidden as a whole while
// its number is written separately.
struct Reward {
    engine::Object& group;
    foundation::XText& amount;
};

Reward buildReward(engine::Object& row, std::string_view icon)
{
    auto& group = kit::Row(row, {.gap = 10});
    kit::Icon(group, icon, 68);
    return {group, widgets::Text(group, "0", kit::Strong)};
}

// Appends to the row it is given, so the icon that the caller put there first stands before the
// digits. The texts are made in reading order, and the clock takes them in that same order.
classic::QuestTime& buildClock(engine::Object& row)
{
    // The box has a fixed size whatever digits it holds, so the colons keep their places as the
    // time runs.
    const auto digits = [&]() -> foundation::XText& {
        return widgets::Text(row, "00", kit::Heading.Sized(76), {.size = {116, 100}});
    };
    auto& hour = digits();
    kit::Label(row, ":", kit::Heading);
    auto& minute = digits();
    kit::Label(row, ":", kit::Heading);
    auto& second = digits();
    return row.Add<classic::QuestTime>(hour, minute, second);
}

} // namespace

void QuestItem::Build(engine::Object& object)
{
    kit::Put(object, {.size = CardSize});
    auto& background = kit::Panel(object, {.size = CardSize});

    auto& info = kit::Box(object, {.name = "Info"});
    auto& description = widgets::Text(info, "", kit::Strong.Sized(44).Left().Wrapped(),
                                      {.anchor = kit::TopLeft, .at = {56, -32}, .size = {848, 112}});
    auto& bar = kit::Bar(info, kit::Jade, {.anchor = kit::Left, .at = {56, -4}, .size = {540, 48}});
    auto& rewards = kit::Row(info, {.gap = 36}, {.anchor = kit::BottomLeft, .at = {56, 60}});
    const Reward coins = buildReward(rewards, "ui/coin");
    const Reward stamina = buildReward(rewards, "ui/bolt");
    // Claim and Skip share this one place, so they would cover each other if both were active.
    const kit::Place action{.anchor = kit::BottomRight, .at = {-52, 66}, .size = {280, 124}};
    auto& claim = widgets::Button(info, "Claim", kit::Primary, action);
    auto& skip = widgets::Button(info, "Skip", kit::Blue, action);
    // A child of the claim button, so it is hidden along with it.
    auto& hand = widgets::Figure(claim, "pickups/hand", "", 1.0f, {.anchor = kit::Centre, .at = {80, -4}});
    auto& mark = widgets::Figure(info, QuestIcon::RigName, "", 1.0f,
                                 {.anchor = kit::TopRight, .at = {30, 30}, .size = {100, 100}});

    // A sibling of `info`, not a child, so that either face can be switched off while the other
    // stands.
    auto& countdown = kit::Column(object, {.gap = 16}, {.name = "Countdown"});
    kit::Label(countdown, "Next quest in", kit::Strong);
    auto& clock = kit::Row(countdown, {.gap = 8});
    kit::Icon(clock, "ui/clock", 96);
    auto& time = buildClock(clock);

    // The progress label is created right here, as a child of the bar.
    object.Add<QuestItem>(Layout{.Group = object.Add<engine::CanvasGroup>(),
                                 .Background = background.GetRect(),
                                 .QuestInforPanel = info,
                                 .CountdownPanel = countdown,
                                 .CoinPanel = coins.group,
                                 .StaminaPanel = stamina.group,
                                 .TxtCoin = coins.amount,
                                 .TxtStamia = stamina.amount,
                                 .TxtDescription = description,
                                 .ProgessBar = bar,
                                 .TxtProgress = kit::Label(bar, "", kit::Caption.Sized(34)),
                                 .BtnClaim = claim,
                                 .BtnSkipQuest = skip,
                                 .QuestTime = time,
                                 .SkeletonAnimation = mark,
                                 .ClaimSkeleton = hand});
}

void BuildQuest(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& pill = kit::Pill(canvas, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});
    auto& coins = pill.GetObject().Add<common::CoinPanel>(widgets::AsText(pill.Text));
    auto& stamina = classic::StaminaManager::Build(canvas, {.anchor = kit::TopLeft, .at = {40, -58}});
    kit::Ribbon(canvas, "QUESTS", kit::Primary, {.anchor = kit::Top, .at = {0, -250}});
    auto& column = kit::Column(canvas, {.gap = 36}, {.at = {0, -50}});
    // The column is both the owner of the list and the parent of its cards, so its gap of 36
    // spaces them.
    auto& cards = column.Add<QuestItemList>(column);
    auto& close = widgets::Button(canvas, "Close", kit::Quiet, {.anchor = kit::Bottom, .at = {0, 150}});
    auto& flights = kit::Box(canvas, {.name = "Effects"}).Add<RewardFlights>();
    const Quest::Layout layout{coins, pill, stamina, close, cards, flights};
    foundation::MakeScreen(root.Add<Quest>(layout));
}

} // namespace hub::legacy
