/*
 * Runs a scroll and a coin flight while the game's time scale is zero and checks when they end and
 * how often they report it. Since game time stands still, whatever moves here has to run on real
 * time. The waits stop shortly before and after an expected end, to catch both an early and a late
 * one.
 */
#include "engine/ui/RectTransform.h"
#include "foundation/widgets/CollectCoinEffect.h"
#include "foundation/widgets/Scroll.h"
#include "kit/Kit.h"
#include "support/EngineTest.h"

using namespace foundation;

namespace {

/// Runs in a paused game: the scrolls and the flights also work under the pause screen.
class HudWidgetsTest : public EngineTest {
protected:
    HudWidgetsTest() { engine::Time::SetScale(0); }

    engine::Object& Screen = kit::ScreenCanvas(engine::Object::Create("Screen")).GetObject();
};

TEST_F(HudWidgetsTest, AScrollHidesByItselfOnlyWhenAskedAndANewShowRestartsTheWait)
{
    engine::Object& paper = kit::Box(Screen, {.name = "Paper", .size = {300, 200}});
    auto& scroll = paper.Add<Scroll>(Scroll::Type::Vertical, engine::ui::RectTransform::Of(paper), nullptr);
    scroll.Init(0.1f);
    int hidden = 0;
    const auto data = [&](float autoHide) {
        return Scroll::Data{.AutoHideTime = autoHide, .OnHidden = [&] { ++hidden; }};
    };

    scroll.Show(data(1.0f));
    Wait(0.6f);
    scroll.Show(data(1.0f));
    Wait(0.6f);
    // 1.2 seconds after the first show, but just 0.6 after the second, which restarted the wait.
    EXPECT_TRUE(paper.IsActiveSelf());
    Wait(0.6f);
    EXPECT_FALSE(paper.IsActiveSelf());
    EXPECT_EQ(hidden, 1);

    // Without a wait of its own, a show leaves the one already pending.
    scroll.Show(data(1.0f));
    Wait(0.5f);
    scroll.Show(data(0.0f));
    // The pending wait of 1 second ends within these 1.2, so the paper goes although the latest
    // show asked for no hiding.
    Wait(0.7f);
    EXPECT_FALSE(paper.IsActiveSelf());

    scroll.Show(data(0.0f));
    Wait(3.0f);
    EXPECT_TRUE(paper.IsActiveSelf());
    // The scroll must also be back at its full height after being rolled up twice.
    EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(paper).SizeDelta().y, 200.0f);
    EXPECT_EQ(hidden, 2);
}

TEST_F(HudWidgetsTest, AForcedCoinFlightEndsAfterItsShortLimitAndStillReports)
{
    // The same flight ends after about 1.5 seconds when forced and about 4 otherwise. It is
    // checked 0.2 seconds either side, so at 1.3 and 1.7 in the first case.
    for (const auto& [forced, seconds] : {std::pair{true, 1.5f}, {false, 4.0f}}) {
        CollectCoinEffect& effect = CollectCoinEffect::Spawn(Screen);
        bool done = false;
        effect.StartAnim(
            10, {0, 0}, {0, 400}, 4.0f, [&] { done = true; }, forced, false);
        Wait(seconds - 0.2f);
        EXPECT_FALSE(done) << forced;
        Wait(0.4f);
        EXPECT_TRUE(done) << forced;
    }
}

} // namespace
