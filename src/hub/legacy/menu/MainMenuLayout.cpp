/*
 * Builds the menu's object tree in code and hands the finished parts to MainMenu as a Layout of
 * references. Helpers make the repeated or grouped pieces, such as round buttons, hint bubbles,
 * the stage, the unlock strip and the quest lock, and return the few references the menu needs
 * later. BuildMainMenu puts them together, and the order in which it creates siblings decides what
 * is drawn over what. Parts that wait for an event, such as hints, hands, the shade and the bonus
 * button, are built inactive and are switched on afterwards.
 */
#include "classic/progress/StaminaManager.h"
#include "classic/progress/UnlockEnemiesUI.h"
#include "common/CoinPanel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "foundation/C.h"
#include "foundation/screens/Screen.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/widgets/Widgets.h"
#include "hub/DriftingMotes.h"
#include "hub/legacy/menu/GiftIcon.h"
#include "hub/legacy/menu/MainMenu.h"
#include "hub/legacy/quests/QuestIcon.h"

namespace hub::legacy {

using engine::Object;

namespace {

// The rows below are 225 apart, so buttons of this size leave 75 between them, where the captions
// go.
constexpr float RoundButtonSize = 150.0f;
/// From the middle of the screen, where the round buttons of the two sides stand.
constexpr std::array ButtonRows{420.0f, 195.0f, -30.0f, -255.0f};
constexpr float SideMargin = 36.0f;
// Shared by the carousel, the markers and the crown. The carousel is told this item width, so an
// item of another width would no longer match its spacing.
constexpr float MarkerWidth = 150.0f;
// Both the length of the clips and the time of their last key, so the scaling ends exactly with
// the clip.
constexpr float ProgressSlide = 0.25f;
constexpr float DailyRaysSize = 240.0f;

/// An icon button with its name below it, on one side of the screen.
foundation::XButton& roundButton(Object& parent, std::string_view name, std::string_view icon, std::string_view caption,
                                 kit::Vec2 side, float row, kit::Tone tone = kit::Quiet)
{
    // The inset points inwards: 36 + 20 = 56 from the left edge, or -56 from the right. As the
    // pivot is the same point as the anchor, this is the gap between the screen's edge and the
    // button's own edge.
    const float x = side.x < 0.5f ? SideMargin + 20 : -SideMargin - 20;
    auto& button = widgets::IconButton(
        parent, icon, tone,
        {.name = name, .anchor = side, .at = {x, row}, .size = {RoundButtonSize, RoundButtonSize}, .pivot = side});
    kit::Label(button, caption, kit::Caption.Sized(36), {.anchor = kit::Bottom, .at = {0, -62}, .size = {230, 56}});
    return button;
}

// The tapping hand of a hint. It is a child of the button, so it rises above the shade together
// with it, and it stays inactive until playTap switches it on and starts its animation.
foundation::XSkeletonGraphic& handOver(kit::Parent button)
{
    auto& hand =
        widgets::Figure(button, "pickups/hand", "", 1.2f, {.name = "Hand", .anchor = kit::Centre, .at = {40, -40}});
    hand.GetObject().SetActive(false);
    return hand;
}

// The object that a hint shows and hides, and the words inside it, which the quest hints replace.
struct Bubble {
    Object& bubble;
    foundation::XText& text;
};

/// A speech bubble that a hint shows beside what it points at.
Bubble hintBubble(Object& parent, std::string_view text, const kit::Place& place)
{
    auto& bubble = kit::Panel(parent, place);
    kit::AsColumn(bubble, {.padding = {36, 36, 26, 26}});
    // The text takes the full width of the bubble and wraps, while its height follows the words,
    // so a longer message makes the bubble taller, not wider.
    auto& words = widgets::Text(bubble, text, kit::Strong.Sized(42).Wrapped(), {.size = {kit::Full, kit::Hug}});
    // Each punch lasts 1.2 seconds and restarts without end, so the bubble keeps beating for as
    // long as it is shown.
    engine::tween::PunchScale(bubble.GetObject(), {0.06f, 0.06f}, 1.2f, 2)
        .SetLoops(engine::Tween::Endless, engine::LoopType::Restart);
    bubble.GetObject().SetActive(false);
    return {bubble.GetObject(), words};
}

// The rigs of the two figures, which become `characterSkeleton` and `katanaSkeleton` in the
// Layout.
struct Stage {
    engine::Rig& character;
    engine::Rig& katana;
};

/// The ninja on a floating island, in what the player wears.
Stage stage(Object& parent)
{
    auto& stage = kit::Box(parent, {.name = "Stage", .anchor = kit::Centre, .at = {0, -70}, .size = {820, 940}});
    kit::Glow(stage, kit::color::Sky.WithAlpha(0.35f), 820, {.at = {0, 130}});
    auto& land = kit::Art(stage, "menu/island_bamboo", {.at = {0, 0}, .size = {820, 946}});
    // Yoyo plays the move forwards and then backwards, so one full bob takes 2 x 2.6 = 5.2
    // seconds.
    engine::tween::LocalMoveY(land.GetObject(), 24, 2.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::Tween::Endless, engine::LoopType::Yoyo);
    // Both figures are children of the island and so bob with it. The katana is created first,
    // which puts it behind the ninja.
    auto& katana = widgets::Figure(land, "characters/katana", "idle", 1.3f, {.name = "Katana", .at = {-200, 30}});
    katana.GetObject().SetLocalRotation(14.0f);
    auto& ninja = widgets::Figure(land, "characters/ninja", "idle", 1.6f, {.name = "Ninja", .at = {-30, 10}});
    return {ninja.Rig(), katana.Rig()};
}

// The parts of the unlock strip that the menu drives: the scrolling bar, the markers, the animator
// and the help button.
struct Progress {
    foundation::XScrollRect& bar;
    std::array<classic::UnlockEnemiesUI*, 4> markers;
    engine::Animator& animator;
    foundation::XButton& help;
};

// Gives the strip its three states, Hidden, Show and Hide. The animator sits on the panel's parent
// because the clips switch the panel itself off; on the panel, it would be switched off along with
// it. It runs on the real clock, so the slide does not depend on game time.
engine::Animator& slideIn(Object& panel)
{
    auto& animator = panel.Parent()->Add<engine::Animator>(engine::Clock::Real);
    engine::Clip hidden("Hidden");
    hidden.Active(panel, false);
    animator.AddState(std::move(hidden));
    engine::Clip show("Show", ProgressSlide);
    show.Active(panel, true).Scale(panel, {{0, {0.2f, 0.2f}, engine::Ease::OutBack}, {ProgressSlide, {1, 1}}});
    animator.AddState(std::move(show));
    engine::Clip hide("Hide", ProgressSlide);
    hide.Active(panel, 0.0f, ProgressSlide)
        .Scale(panel, {{0, {1, 1}, engine::Ease::InBack}, {ProgressSlide, {0.2f, 0.2f}}});
    animator.AddState(std::move(hide));
    // Show needs "ShowProgress" set and "HideProgress" clear, so whoever opens the strip has to
    // clear the second bool as well as set the first. With both set, the strip closes.
    animator.AddTransition({.to = "Show", .when = {{"ShowProgress"}, {"HideProgress", false}}});
    animator.AddTransition({.from = "Show", .to = "Hide", .when = {{"HideProgress"}}});
    // Needs no bool: once the closing clip has played to its end, the panel goes inactive.
    animator.AddTransition({.from = "Hide", .to = "Hidden", .atEnd = true});
    return animator;
}

/// The enemies that the best score unlocks, on a strip above the play button, with the help button on its corner.
Progress progress(Object& parent)
{
    auto& holder = kit::Box(parent, {.name = "Progress", .anchor = kit::Bottom, .at = {0, 282}, .size = {1000, 240}});
    auto& panel = kit::DarkPanel(holder);
    // The same scale as the first key of the Show clip, so the first opening grows from the same
    // size as later ones.
    panel.GetObject().SetLocalScale(0.2f);
    kit::Label(panel, "ENEMIES TO UNLOCK", kit::Accent.Sized(40), {.anchor = kit::Top, .at = {0, -18}});
    // The bar centres the best score: a glow marks the spot.
    kit::Glow(panel, kit::color::Gold.WithAlpha(0.55f), 190, {.anchor = kit::Bottom, .at = {0, 20}});
    auto& bar = widgets::Carousel(panel, MarkerWidth, 24, {.anchor = kit::Bottom, .at = {0, 10}, .size = {900, 170}});
    std::array<classic::UnlockEnemiesUI*, 4> markers{};
    // Six markers go into the bar, but the array has room for four: kinds 1 to 4 land at indexes 0
    // to 3, while 5 and 6 are shown without being handed to the menu.
    for (int kind = 1; kind <= 6; ++kind) {
        auto& marker = classic::UnlockEnemiesUI::Build(bar.Content, kind, {.size = {MarkerWidth, 170}});
        if (static_cast<std::size_t>(kind) <= markers.size()) {
            markers.at(static_cast<std::size_t>(kind - 1)) = &marker;
        }
    }
    // Comes after the six markers as the last stop of the bar, labelled with the benchmark score.
    // It has the size of a marker, so it takes up one ordinary place.
    auto& crown = kit::Box(bar.Content, {.name = "Crown", .size = {MarkerWidth, 170}});
    kit::Icon(crown, "ui/crown", 120, {.anchor = kit::Top});
    kit::Label(crown, foundation::StringHelper::Grouped(C::GameConfig::BenchMark), kit::Caption.Sized(34),
               {.anchor = kit::Bottom, .size = {kit::Full, 44}});
    // A child of the panel, so it scales and disappears with the strip. It also has its own active
    // flag, which starts off, so opening the strip alone does not reveal it.
    auto& help = widgets::IconButton(panel, "ui/help", kit::Gold,
                                     {.name = "Help", .anchor = kit::TopRight, .at = {30, 40}, .size = {110, 110}});
    help.GetObject().SetActive(false);
    return {bar, markers, slideIn(panel.GetObject()), help};
}

// The notice of a locked quest button: the object to switch, the group to fade and the score to
// fill in.
struct QuestLock {
    Object& notice;
    engine::CanvasGroup& group;
    foundation::XText& score;
};

// Stands beside the quest button, on the same row. The button covers 56 to 206 from the left edge
// and the notice starts at 36 + 200 = 236, a gap of 30. It is as wide as its contents, so a longer
// score pushes its right side outwards.
QuestLock questLock(Object& parent)
{
    auto& notice = kit::Panel(parent, {.name = "QuestLock",
                                       .anchor = kit::Left,
                                       .at = {SideMargin + 200, ButtonRows[2]},
                                       .size = {kit::Hug, kit::Hug}});
    kit::AsRow(notice, {.gap = 12, .padding = {30, 36, 22, 22}});
    kit::Icon(notice, "ui/lock", 70);
    kit::Label(notice, "Score", kit::Strong.Sized(40));
    auto& score = widgets::Text(notice, "100", kit::Strong.Sized(40).In(kit::color::Vermilion));
    kit::Label(notice, "to open quests", kit::Strong.Sized(40));
    // One alpha for the whole notice, which lets showQuestLock fade the icon, the labels and the
    // panel together.
    auto& group = notice.GetObject().Add<engine::CanvasGroup>();
    notice.GetObject().SetActive(false);
    return {notice.GetObject(), group, score};
}

} // namespace

// Creates the whole screen under `root` and ends by adding the MainMenu component. Later siblings
// are drawn over earlier ones, so moving a block can change what covers what.
void BuildMainMenu(Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Backdrop(canvas);
    hub::AddDriftingMotes(canvas.GetObject(), 3.0f);
    // Holds the buttons and the shade as siblings. raiseAboveMask reorders within one parent, so a
    // button that a hint points at has to stay a direct child of this box.
    Object& home = kit::Box(canvas);

    auto& best = kit::Column(home, {.gap = 0}, {.anchor = kit::Top, .at = {0, -250}});
    kit::Label(best, "BEST SCORE", kit::Accent.Sized(50));
    auto& bestRow = kit::Row(best, {.gap = 18});
    kit::Icon(bestRow, "ui/trophy", 96);
    auto& bestScore = widgets::Text(bestRow, "0", kit::Headline.Sized(110));
    const Stage figures = stage(home);

    auto& setting =
        widgets::IconButton(home, "ui/gear", kit::Quiet, {.name = "Setting", .anchor = kit::TopLeft, .at = {40, -40}});
    auto& coins = kit::Pill(home, "ui/coin", "0", {.anchor = kit::TopRight, .at = {-40, -58}});
    auto& stamina = classic::StaminaManager::Build(home, {.anchor = kit::TopRight, .at = {-40, -178}});

    auto& leaderboard = roundButton(home, "Leaderboard", "ui/trophy", "Ranks", kit::Left, ButtonRows[0]);
    // Centred behind the button: what is anchored on the left is placed by its left edge.
    auto& dailyEffect = kit::Rays(
        home, kit::color::Gold.WithAlpha(0.8f), DailyRaysSize,
        {.anchor = kit::Left, .at = {SideMargin + 20 + (RoundButtonSize - DailyRaysSize) / 2, ButtonRows[1]}});
    dailyEffect.GetObject().SetActive(false);
    // Created after the rays, which therefore shine from behind it. Their left edge is at 56 +
    // (150 - 240) / 2 = 11, so both are centred at 131.
    auto& daily = roundButton(home, "DailyReward", "ui/calendar", "Daily", kit::Left, ButtonRows[1]);
    auto& feedback = roundButton(home, "Feedback", "ui/mail", "Feedback", kit::Left, ButtonRows[3]);
    auto& shop = roundButton(home, "Shop", "ui/shop", "Shop", kit::Right, ButtonRows[1]);
    auto& gift = GiftIcon::Build(shop, {.anchor = kit::TopRight, .at = {24, 0}, .size = {72, 72}});
    auto& endGame = roundButton(home, "EndGameReward", "ui/video", "Bonus", kit::Right, ButtonRows[2], kit::Gold);
    auto& countdown =
        widgets::Text(endGame, "0s", kit::Caption.Sized(40), {.anchor = kit::BottomRight, .at = {16, -10}});
    // Hidden at the start together with its countdown, which is its child.
    endGame.GetObject().SetActive(false);

    const Progress unlocks = progress(home);
    auto& progressBt = roundButton(home, "Enemies", "ui/skull", "Enemies", kit::BottomLeft, 112, kit::Indigo);
    auto& play = widgets::Button(home, "PLAY", kit::Primary,
                                 {.name = "Play", .anchor = kit::Bottom, .at = {0, 70}, .size = {520, 200}});
    const QuestLock lock = questLock(home);

    auto& dojo = roundButton(home, "Dojo", "ui/sword", "Dojo", kit::Right, ButtonRows[0], kit::Primary);
    auto& quest = roundButton(home, "Quest", "ui/scroll", "Quests", kit::Left, ButtonRows[2]);
    // A hint moves the shade just below the button that it points at.
    auto& mask = kit::Shade(home, kit::color::Plum.WithAlpha(0.6f));
    mask.GetObject().SetActive(false);
    // A second layer after `home`, for the speech bubbles. The shade moves to the end of `home`
    // but not out of it, so the bubbles stay above the shade without being raised.
    Object& front = kit::Box(canvas);
    auto& questIcon = QuestIcon::Build(quest, {.anchor = kit::TopRight, .at = {24, 0}, .size = {72, 72}});
    // The button reaches 56 + 150 = 206 in from the right edge and the bubble begins at 250, which
    // leaves 44 between them. The quest bubble mirrors this on the left.
    const Bubble dojoHint =
        hintBubble(front, "New gear is waiting in the dojo!",
                   {.anchor = kit::Right, .at = {-250, ButtonRows[0] - 10}, .size = {520, kit::Hug}});
    const Bubble questHint =
        hintBubble(front, "", {.anchor = kit::Left, .at = {250, ButtonRows[2] + 40}, .size = {520, kit::Hug}});

    // The initialisers run in the order written, and some of them still build: the coin panel
    // component and the three hands are created here. The fields are references, so the objects
    // must live as long as the menu that uses them.
    const MainMenu::Layout layout{.leaderboardBt = leaderboard,
                                  .playBt = play,
                                  .shopBt = shop,
                                  .dojoBt = dojo,
                                  .questBt = quest,
                                  .settingBt = setting,
                                  .feedbackBt = feedback,
                                  .progressBarBt = progressBt,
                                  .helpBt = unlocks.help,
                                  .endGameRewardBt = endGame,
                                  .dailyRewardBt = daily,
                                  .countdownEndGameRewardTxt = countdown,
                                  .bestScoreText = bestScore,
                                  .scoreToUnlockQuest = lock.score,
                                  .coinPanel = coins.GetObject().Add<common::CoinPanel>(widgets::AsText(coins.Text)),
                                  .giftIcon = gift,
                                  .questIcon = questIcon,
                                  .staminaManager = stamina,
                                  .scrollRect = unlocks.bar,
                                  .listItemProcessBar = unlocks.markers,
                                  .progressAnim = unlocks.animator,
                                  .dailyEffect = dailyEffect.GetObject(),
                                  .dojoTutorial = dojoHint.bubble,
                                  .questLock = lock.notice,
                                  .canvasQuestLock = lock.group,
                                  .maskTutorial = mask.GetObject(),
                                  .questTutorial = questHint.bubble,
                                  .questTutorialText = questHint.text,
                                  .dojoHandSkeleton = handOver(dojo),
                                  .playHandSkeleton = handOver(play),
                                  .questHandSkeleton = handOver(quest),
                                  .characterSkeleton = figures.character,
                                  .katanaSkeleton = figures.katana};
    // Comes last, since the menu takes references to parts that have to exist already.
    foundation::MakeScreen(root.Add<MainMenu>(layout));
}

} // namespace hub::legacy
