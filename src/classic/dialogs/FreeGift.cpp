/*
 * Runs the gift popup from the pick of a bag to the flight of the coins. OnActive resets the view
 * and offers the bags; the bag list calls back into onShownReward, which reveals the amount and
 * arms the collecting touch once the first message has hidden. The next touch launches the coins,
 * sets the counter running and schedules the close. _canCollect is the gate between these steps,
 * raised in one place and lowered by the touch and by each opening.
 */
#include "classic/dialogs/FreeGift.h"

#include "classic/dialogs/BagList.h"
#include "classic/dialogs/PaperScroll.h"
#include "common/CoinCounter.h"
#include "data/profile/ProfileService.h"
#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/audio/AudioPlayer.h"
#include "foundation/pools/Assets.h"
#include "foundation/screens/Screen.h"
#include "foundation/utils/StringHelper.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/CollectCoinEffect.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

namespace tween = engine::tween;
using foundation::TextHelper;

namespace {

constexpr float RevealSeconds = 0.75f;
constexpr int FlyingCoins = 50;
constexpr float FlightSeconds = 4.0f;
// Half of FlightSeconds, so the popup may close with coins still in flight; OnHidden clears what
// is left of them.
constexpr float CloseDelay = 2.0f;
constexpr float GiftShade = 0.9f;
/// The coins spill out of the gift up and to the right, between the banner above and the amount below, and would go
/// on up the right side of the screen, in from under the counter; the popup closes before they are on their way.
constexpr float ScatterReach = 0.7f;
constexpr float ScatterDirection = 25.0f;
constexpr float ScatterArc = 50.0f;
constexpr float LaneInset = 10.0f;
constexpr float UnderCounter = 40.0f;
constexpr engine::Color RefusalColor = engine::Color::Hex(0xff0000);

/// Hands the touches that no bag takes to the screen.
class Surface final : public engine::Component, public engine::ui::PressHandler {
public:
    explicit Surface(FreeGift& screen) : _screen(screen) {}

private:
    void OnPointerDown(const engine::ui::PointerEvent& /*event*/) override { _screen.OnPointerDown(); }

    FreeGift& _screen;
};

} // namespace

// The title's colour is read once, before a refusal can tint it. Read in OnKeyBack, it could be
// the red of a punch that is still running.
FreeGift::FreeGift(const Layout& layout) : _layout(layout), _colorTitle(layout.title.GetColor())
{
    _layout.bagList.OnShowReward = [this] { onShownReward(); };
}

void FreeGift::OnActive(const foundation::DataPtr&)
{
    const auto data = Argument<Data>();
    // Without data the gift counts as 0. With a gift of 50 and 1050 coins in the profile, the
    // counter below is held at 1000 until the collecting touch.
    _coin = data ? data->Coin : 0;
    // A touch must not collect before a bag has been picked.
    _canCollect = false;
    _layout.coinText.SetText(std::to_string(_coin));
    // The opener has paid already: the counter takes the coins in when they are collected.
    _layout.coinPanel.HoldAt(G::ProfileService().Coin() - _coin);
    _layout.coinObj.SetActive(false);
    _layout.description.SetActive(false);
    _layout.bagList.Offer();
    say(TextHelper::GetTextByKey("freegift_content_1"));
}

// The effect is looked up through its reference first, so a popup that is hidden before any coins
// flew destroys nothing.
void FreeGift::OnHidden()
{
    if (engine::Object* effect = _effect.Live()) {
        foundation::Assets::Destroy(*effect);
    }
}

// The back key does not close the popup: the title turns red and shakes instead.
void FreeGift::OnKeyBack()
{
    engine::Object& title = _layout.title.GetObject();
    // Ends a punch that is still running, so that quick presses do not scale an already scaled
    // title. It comes before the colour is set, because ending the old punch may also run its
    // completion, which puts the normal colour back.
    tween::Complete(title);
    _layout.title.SetColor(RefusalColor);
    tween::PunchScale(title, {0.1f, 0.1f}, 1.0f, 5, 0.1f).OnRealTime().OnComplete(this, [this] {
        _layout.title.SetColor(_colorTitle);
    });
}

void FreeGift::OnPointerDown()
{
    // Reads the gate and lowers it in one step: a touch before the gate is raised does nothing,
    // and a second one cannot launch the coins or schedule the close again.
    if (!std::exchange(_canCollect, false)) {
        return;
    }
    auto& effect = foundation::CollectCoinEffect::Spawn(_layout.effectRoot);
    _effect = effect.GetObject();
    G::AudioPlayer().PlaySound(C::AudioIds::Sound::CoinDrop1);
    const engine::Vec2 from = _layout.coinObj.Position();
    const engine::Vec2 to = _layout.coinPanel.Target();
    const engine::Rect counter = engine::ui::RectTransform::Of(_layout.coinPanel.GetObject()).CanvasRect();
    // The route goes right at the height of the gift, up the lane, across below the counter and
    // then to the target. For a counter from x 300 to 500 and y 800 to 900, the lane is at x 490
    // and the crossing at y 760.
    const float lane = counter.max.x - LaneInset;
    const float under = counter.min.y - UnderCounter;
    effect.SetRoute({.via = {{lane, from.y}, {lane, under}, {to.x, under}},
                     .reach = ScatterReach,
                     .direction = ScatterDirection,
                     .arc = ScatterArc});
    effect.StartAnim(FlyingCoins, from, to, FlightSeconds, {}, false, false);
    _layout.coinPanel.CountUp({});
    const auto close = [this] { foundation::SceneManager::Close(false, SceneName()); };
    // This timer alone decides when the popup closes; neither the count nor the flight is waited
    // for.
    StartRoutine(engine::After(CloseDelay, close, engine::Clock::Real));
}

void FreeGift::onShownReward()
{
    _layout.coinObj.SetActive(true);
    _layout.coinObj.SetLocalScale(engine::Vec2{0.0f, 0.0f});
    tween::Scale(_layout.coinObj, 1.0f, RevealSeconds).SetEase(engine::Ease::OutBack).OnRealTime();
    // The second message, the hint and the gate all wait until the first message has gone; raised
    // earlier, the gate would let a touch send the coins off before the player is told the amount.
    _layout.scroll.Hide([this] {
        say(foundation::StringHelper::ReplaceAll(TextHelper::GetTextByKey("freegift_content_2"), "{0}",
                                                 std::to_string(_coin)));
        _layout.description.SetActive(true);
        _canCollect = true;
    });
}

void FreeGift::say(std::string text)
{
    foundation::Scroll::Data message;
    message.Content = std::move(text);
    // No hiding time is set, since onShownReward takes the first message down itself.
    message.AutoHideTime = 0.0f;
    _layout.scroll.Show(std::move(message));
}

void BuildFreeGift(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    // The gift has a title and a stage of its own: nearly hide the screen it opens over, blurred or not.
    kit::Shade(canvas, kit::color::Plum.WithAlpha(GiftShade));
    auto& panel = kit::Box(canvas, {.name = "Surface"});
    auto& title = kit::Title(panel, "FREE GIFT", {.at = {0, 660}});
    auto& scroll = BuildMessageScroll(panel, {.at = {0, 420}, .size = {880, 220}});
    kit::Glow(panel, kit::color::Gold.WithAlpha(0.35f), 1000, {.at = {0, -240}});

    auto& coins = kit::Box(panel, {.name = "Coins", .at = {0, 60}, .size = {320, 320}});
    kit::Rays(coins, kit::color::Gold.WithAlpha(0.6f), 560);
    kit::Icon(coins, "items/package2", 300, {.at = {0, 20}});
    auto& amount = kit::Pill(coins, "ui/coin", "", {.at = {0, -150}}).Text;
    auto& bags = kit::Box(panel, {.name = "Bags", .at = {0, -260}, .size = {1000, 400}}).Add<BagList>();
    auto& hint = kit::Label(panel, "Tap to collect", kit::Heading, {.at = {0, -640}});

    // Braces are evaluated in order, so the box for the effects joins the canvas after the panel
    // and before the counter.
    const FreeGift::Layout layout{.title = title,
                                  .scroll = scroll,
                                  .coinObj = coins,
                                  .coinText = amount,
                                  .description = hint.GetObject(),
                                  .bagList = bags,
                                  .effectRoot = kit::Box(canvas, {.name = "Effects"}),
                                  .coinPanel = common::CoinCounter::Build(canvas)};
    auto& screen = root.Add<FreeGift>(layout);
    // Comes after the screen has been added, because the surface needs a reference to it.
    panel.Add<Surface>(screen);
    foundation::MakeScreen(screen);
}

} // namespace classic
