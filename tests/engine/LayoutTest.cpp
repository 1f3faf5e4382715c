/*
 * Checks the rectangles that anchors, rows, columns and grids give to their children. Box adds a
 * child with a RectTransform of a given size, and the expected rectangles count from the centre of
 * the outermost box. Anchored children are checked straight after a change, whereas rows, columns
 * and grids are read only once Frames or Layout::Settle has run.
 */
#include "engine/ui/GridLayout.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutTest : public EngineTest {
protected:
    static RectTransform& Box(Object& parent, Vec2 size)
    {
        auto& rect = parent.AddChild("Box").Add<RectTransform>();
        rect.SetSize(size);
        return rect;
    }

    Object& Root = Object::Create("Root");
};

TEST_F(LayoutTest, ChildrenFollowAResizeAtOnceAndKeepAPlainMove)
{
    RectTransform& parent = Box(Root, {400, 200});
    RectTransform& stretched = Box(parent.GetObject(), {});
    stretched.Stretch(10);
    RectTransform& corner = Box(stretched.GetObject(), {20, 20});
    corner.SetAnchor({1, 1});
    corner.SetPivot({1, 1});
    corner.GetObject().Translate({-5, 0});

    parent.SetSize({600, 400});

    // The inset of 10 turns 600 by 400 into 580 by 380. The corner box hangs by its own top right
    // corner, 5 to the left of that, so its x runs from 290 - 5 - 20 = 265 to 285.
    EXPECT_EQ(stretched.CanvasRect(), (Rect{{-290, -190}, {290, 190}}));
    EXPECT_EQ(corner.CanvasRect(), (Rect{{265, 170}, {285, 190}}));
    EXPECT_EQ(corner.AnchoredPosition(), Vec2(-5, 0));
}

TEST_F(LayoutTest, ANewParentKeepsEitherTheAnchoringOrThePlaceOnTheCanvas)
{
    RectTransform& small = Box(Root, {100, 100});
    RectTransform& large = Box(Root, {500, 500});
    RectTransform& child = Box(small.GetObject(), {10, 10});
    child.SetAnchor({1, 0.5f});

    child.GetObject().SetParent(&large.GetObject());
    EXPECT_EQ(child.GetObject().Position(), Vec2(250, 0));
    // The plain SetParent kept the anchoring, which put x at 250, half the new width. Keeping the
    // world placement holds it there, although the anchor itself is back at 50.
    child.GetObject().SetParent(&small.GetObject(), Object::Keep::WorldPlacement);
    EXPECT_EQ(child.GetObject().Position(), Vec2(250, 0));
}

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndLeavesAShakenChildAlone)
{
    Object& row = Box(Root, {500, 100}).GetObject();
    row.Add<LineLayout>({.gap = 10, .padding = 20});
    RectTransform& fixed = Box(row, {50, 40});
    Box(row, {50, 40}).GetObject().SetActive(false);
    RectTransform& filler = Box(row, {});
    filler.GetObject().Add<LayoutItem>({.width = Sizing::Fill, .height = Sizing::Fill});
    Frames();
    // Padding leaves x from -230 to 230. The fixed child ends at -180, the gap takes 10 and the
    // filler gets the rest; the inactive box costs neither room nor a gap.
    EXPECT_EQ(fixed.CanvasRect(), (Rect{{-230, -20}, {-180, 20}}));
    EXPECT_EQ(filler.CanvasRect(), (Rect{{-170, -30}, {230, 30}}));

    fixed.GetObject().Translate({0, 7});
    Frames();
    EXPECT_EQ(fixed.GetObject().Position().y, 7);
}

TEST_F(LayoutTest, AColumnHugsAGridAndATextWrappedToItsWidth)
{
    RectTransform& column = Box(Root, {300, 0});
    column.GetObject().Add<LineLayout>({.axis = Vertical});
    column.GetObject().Add<LayoutItem>({.height = Sizing::Hug});
    Object& grid = Box(column.GetObject(), {}).GetObject();
    grid.Add<GridLayout>({.columns = 2, .cell = {100, 50}, .gap = {10, 10}});
    grid.Add<LayoutItem>({.width = Sizing::Hug, .height = Sizing::Hug});
    Box(grid, {});
    Box(grid, {});
    RectTransform& third = Box(grid, {});
    Layout::Settle();
    // Three cells in two columns make two rows: 50 + 10 + 50 = 110.
    EXPECT_EQ(column.Height(), 110);
    EXPECT_EQ(third.CanvasRect(), (Rect{{-105, -55}, {-5, -5}}));

    auto& text = column.GetObject().AddChild("Text").Add<Text>("One", TextStyle{.size = 40, .wrap = true});
    text.GetObject().Add<LayoutItem>({.width = Sizing::Hug, .height = Sizing::Hug});
    Layout::Settle();
    // This is what one line adds to the column; the long text, held to the width of 300, must add
    // more than twice as much.
    const float line = column.Height() - 110;
    text.SetText("Far too many words for a single line of this column");
    Layout::Settle();
    EXPECT_EQ(text.GetRect().Width(), 300);
    EXPECT_GT(column.Height(), 110 + 2 * line);
}

} // namespace
