/*
 * Checks two widgets that follow the profile: the coin counter, and the backdrop that reports its
 * picture through a callback. Both are added to a bare canvas and then watched while the profile
 * changes.
 */
#include "common/CoinPanel.h"
#include "common/UIBackground.h"
#include "data/profile/ProfileService.h"
#include "engine/ui/Text.h"
#include "foundation/widgets/XText.h"
#include "kit/Kit.h"
#include "support/ServicesTest.h"

namespace {

/// Runs in a paused game: the counters also work under the pause screen.
class HudWidgetsTest : public ServicesTest {
protected:
    HudWidgetsTest() { engine::Time::SetScale(0); }

    engine::Object& Screen = kit::ScreenCanvas(engine::Object::Create("Screen")).GetObject();
};

TEST_F(HudWidgetsTest, TheCoinCounterFollowsTheProfileUntilHidden)
{
    // Adds the difference to the present balance, so the total is exact whatever a new player
    // starts with.
    Profile().AddCoin(1234567 - Profile().Coin());
    engine::ui::Text& text = kit::Label(Screen, "");
    auto& panel = Screen.Add<common::CoinPanel>(Screen.Add<foundation::XText>(text));
    panel.Init(true);
    EXPECT_EQ(text.GetText(), "1,234,567");

    // Adding through the panel changes only the number shown. The next change in the profile shows
    // the profile's own total again: 1234567 + 10, without these 3.
    panel.AddCoin(3);
    EXPECT_EQ(text.GetText(), "1,234,570");
    EXPECT_EQ(Profile().Coin(), 1234567);

    Profile().AddCoin(10);
    EXPECT_EQ(text.GetText(), "1,234,577");
    panel.OnHidden();
    Profile().AddCoin(1);
    EXPECT_EQ(text.GetText(), "1,234,577");
}

TEST_F(HudWidgetsTest, TheBackdropShowsTheCurrentChapterAndFollowsAChangeOfBackground)
{
    std::vector<std::string> shown;
    Profile().SetCurrentChapterId(2);
    Screen.Add<common::UIBackground>(std::vector<std::string>{"first", "second", "third"},
                                     [&](const std::string& picture) { shown.push_back(picture); });
    // Chapter 2 gave the third picture at creation. Chapters 3 and -1 have no picture in the list
    // of three and fall back to the first. The callback fires once a round, on the change of
    // background, which is why each round needs an id of its own: bg002, bg005 and bg001.
    for (const int chapter : {0, 3, -1}) {
        Profile().SetCurrentChapterId(chapter);
        ASSERT_TRUE(Profile().AddBackground("bg00" + std::to_string(chapter + 2)));
        Profile().SetCurrentBackground("bg00" + std::to_string(chapter + 2));
    }
    EXPECT_THAT(shown, testing::ElementsAre("third", "first", "first", "first"));
}

} // namespace
