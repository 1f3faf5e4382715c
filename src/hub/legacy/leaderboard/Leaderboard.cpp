/*
 * Builds the leaderboard dialog and ties its opening and closing to the list inside it.
 * BuildLeaderboard lays out the tabs, the scrolling content, the loading and empty states and the
 * pinned row, then passes references to them to LeaderboardManager, which does the loading and
 * drawing. OnActive starts the list and OnHidden stops it, and the two must stay in step so that
 * listeners do not pile up when the dialog is opened again.
 */
#include "hub/legacy/leaderboard/Leaderboard.h"

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "foundation/screens/Screen.h"
#include "foundation/utils/TextHelper.h"
#include "foundation/widgets/Widgets.h"
#include "hub/legacy/leaderboard/LeaderboardManager.h"

namespace hub::legacy {

using foundation::TextHelper;

namespace {

constexpr float RowsInView = 7.0f;

} // namespace

void Leaderboard::OnActive(const foundation::DataPtr&)
{
    _btnClose.OnClicked.Subscribe(this, &Leaderboard::OnKeyBack);
    _listLeaderboard.Init();
}

void Leaderboard::OnHidden()
{
    _btnClose.RemoveAllListeners();
    _listLeaderboard.Hidden();
}

void BuildLeaderboard(engine::Object& root)
{
    constexpr float RowHeight = ItemLeaderboard::Height;
    auto& canvas = kit::ScreenCanvas(root);
    kit::Shade(canvas);
    auto& dialog = kit::Dialog(canvas, "Leaderboard");
    auto& tabs = kit::Row(dialog, {}, {.size = {kit::Full, kit::Hug}});
    auto& global = widgets::PageTab(tabs, TextHelper::GetTextByKey("leaderboard_global"), "ui/globe");
    auto& nearMe = widgets::PageTab(tabs, TextHelper::GetTextByKey("leaderboard_local"), "ui/person");

    // Seven rows of 150 make the well 1050 high.
    auto& well = kit::Well(dialog, {.size = {kit::Full, RowsInView * RowHeight}});
    auto& viewport = kit::Box(well, {.name = "Scroll"});
    viewport.Add<engine::ui::Mask>();
    // Hangs from the top, so it grows downwards; the height of one row is only a start, as
    // LeaderboardManager sets it to fit the rows it draws.
    auto& content =
        kit::Box(viewport, {.name = "Content", .anchor = kit::Top, .size = {kit::Full, RowHeight}, .pivot = kit::Top});
    auto& scroll = viewport.Add<engine::ui::ScrollView>(engine::ui::RectTransform::Of(content), engine::ui::Vertical);

    auto& loading = kit::Box(well, {.name = "Loading"});
    kit::Rays(loading, kit::color::Gold, 360);
    kit::Icon(loading, "ui/trophy", 160);

    // An empty board still shows what it is for.
    auto& noScores = kit::Column(well, {.gap = 28}, {.name = "NoScores", .size = {kit::Full, kit::Hug}});
    kit::Icon(noScores, "ui/trophy", 200);
    kit::Label(noScores, "No scores yet.", kit::Strong);
    kit::Body(noScores, "Play a game and be the first!");
    noScores.SetActive(false);

    // Placed in the well and not in the content, so that scrolling does not carry it away.
    auto& pinned = ItemLeaderboard::Build(kit::Box(well, {.name = "Pinned"}));
    // Index 0 puts the coloured panel behind the row's own panels, which Build has already added.
    kit::Rounded(pinned, kit::color::Jade).GetObject().SetSiblingIndex(0);
    // Only parked here: LeaderboardManager moves it into the player's row once that row is drawn.
    auto& highlight = kit::Rounded(well, kit::color::Jade).GetObject();
    highlight.SetActive(false);

    auto& list = well.GetObject().Add<LeaderboardManager>(
        LeaderboardManager::Layout{.tabGlobal = global,
                                   .tabNearMe = nearMe,
                                   .scroll = scroll,
                                   .imgLoading = loading,
                                   .noScores = noScores,
                                   .imgBgPlayer = highlight,
                                   .pinTop = kit::Box(well, {.anchor = kit::Top, .size = {kit::Full, RowHeight}}),
                                   .pinBottom = kit::Box(well, {.anchor = kit::Bottom, .size = {kit::Full, RowHeight}}),
                                   .pinned = pinned});
    auto& screen = root.Add<Leaderboard>(list, widgets::CloseButton(dialog));
    foundation::MakeScreen<foundation::SceneLegacyAnimation>(screen, dialog.GetObject());
}

} // namespace hub::legacy
