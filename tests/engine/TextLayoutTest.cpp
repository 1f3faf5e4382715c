/*
 * Feeds marked-up strings to a text layout and checks the plain text, glyph colours and sizes,
 * line breaks, fitted size and bounds that come out. Style, text and box are set in varying order
 * and the getters read straight after, so results have to follow the latest settings. The wrapping
 * and shrinking cases take their box widths from Measure, which keeps them independent of the
 * font's metrics.
 */
#include "engine/render/TextLayout.h"

#include "engine/core/Random.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TextLayoutTest : public EngineTest {
protected:
    TextLayout Layout;
};

TEST_F(TextLayoutTest, FollowsKnownTagsAndShowsAllElseAsText)
{
    // An unmatched closing tag vanishes, while an unknown name, a bad value or a tag without its
    // end stays as text. In the last row the stray byte gives one replacement character and the
    // cut-off three-byte sequence gives one more.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>a</b><I>b</I><br>c", "ab\nc"},
        {"<color=\"red\">a</color></color></size>b", "ab"},
        {"1 < 2 <pie> <size=big> <color=#12", "1 < 2 <pie> <size=big> <color=#12"},
        {"é✓\xff\xe2\x9c", "é✓\uFFFD\uFFFD"},
    };
    for (const auto& [text, plain] : cases) {
        Layout.SetText(text);
        EXPECT_EQ(Layout.PlainText(), plain);
    }
    Layout.SetStyle({.markup = false});
    Layout.SetText("<b>a<br>");
    EXPECT_EQ(Layout.PlainText(), "<b>a<br>");
}

TEST_F(TextLayoutTest, ColoursAndSizesNest)
{
    Layout.SetStyle({.size = 40});
    // Closing the inner colour brings back red for "c", which still has 200% of 40, so 80. "d"
    // comes after the outer colour has closed and so has no colour of its own.
    Layout.SetText("<color=#f00>a<size=200%><color=#00f>b</color>c</size></color><size=10>d");
    const auto glyphs = Layout.Glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    EXPECT_EQ(glyphs[1].color, Color::Hex(0x0000ff));
    EXPECT_EQ(glyphs[2].color, Color::Hex(0xff0000));
    EXPECT_EQ(glyphs[3].color, std::nullopt);
    EXPECT_EQ(glyphs[2].size, 80);
    EXPECT_EQ(glyphs[3].size, 10);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndAligns)
{
    Layout.SetStyle({.align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top});
    Layout.SetText("throw two");
    const float width = Layout.Measure().x;
    // The box is exactly as wide as the text, so a width equal to the limit must still count as
    // fitting.
    Layout.SetBox({{0, -500}, {width, 0}});
    EXPECT_EQ(Layout.LineCount(), 1);

    Layout.SetText("throw two stars");
    EXPECT_EQ(Layout.LineCount(), 2);
    EXPECT_EQ(Layout.Bounds().max.y, 0);
    // "throw two" fills the box and starts at its left edge; "stars" is shorter and ends at the
    // right one.
    EXPECT_NEAR(Layout.Glyphs().front().position.x, 0, 0.01f);
    EXPECT_NEAR(Layout.EndPosition().x, width, 0.01f);
}

TEST_F(TextLayoutTest, ShrinksRatherThanBreakAWordButNotBelowTheMinimum)
{
    Layout.SetStyle({.size = 60, .minSize = 20});
    Layout.SetText("Thunderbolt");
    const float width = Layout.Measure().x;
    // Half the width needs half the size, 60 to 30. A sixth would need 10, below the minimum of
    // 20, so there the word is broken instead.
    Layout.SetBox(Rect::Around({}, {width / 2, 500}));
    EXPECT_NEAR(Layout.FittedSize(), 30, 0.5f);
    EXPECT_EQ(Layout.LineCount(), 1);
    EXPECT_FALSE(Layout.Overflows());

    Layout.SetBox(Rect::Around({}, {width / 6, 500}));
    EXPECT_EQ(Layout.FittedSize(), 20);
    EXPECT_GT(Layout.LineCount(), 1);
    EXPECT_TRUE(Layout.Overflows());
}

TEST_F(TextLayoutTest, AnyJumbleHasAFiniteLayout)
{
    const std::vector<std::string_view> pieces{"<",  ">",    "<size=",  "1e38",        "-",       "nan",     "%", " ",
                                               "\n", "\xf4", "<color=", "<size=900%>", "</size>", "<#f00f>", "W"};
    // The fixed seed makes a failing round repeatable.
    Random random(1);
    Layout.SetStyle({.minSize = 10});
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (int i = 0; i < 80; ++i) {
            text += pieces[random.Range(0, int(pieces.size()))];
        }
        Layout.SetText(text);
        // The range starts below zero, so boxes of negative size are laid out too.
        Layout.SetBox(Rect::Around({}, Vec2{random.Range(-5.0f, 300.0f)}));
        ASSERT_TRUE(std::isfinite(Length(Layout.Bounds().Size()))) << text;
    }
}

} // namespace
