/*
 * Shows a random tip while a timer runs, then opens the main menu. OnActive starts both: showTip
 * draws an index, and ShowTip looks the tip up and turns its content type into a rig or a plain
 * picture. The tips and the length of the wait come from the data tables.
 */
#include "classic/dialogs/LoadingContent.h"

#include "data/tables/DataService.h"
#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"
#include "foundation/widgets/XSkeletonGraphic.h"

namespace classic {

namespace {

constexpr float LongestWait = 10.0f;

/// What a tip shows: a rig, with the animation that it loops and its size, or a plain picture.
struct TipPicture {
    std::string_view path;
    // Empty for a plain picture; ShowTip tells the two kinds apart by this alone.
    std::string_view animation;
    float scale = 1.0f;
};

constexpr float ItemScale = 3.0f;
constexpr float FigureScale = 2.3f;

/// By a tip's content type.
constexpr std::array<TipPicture, 10> Pictures{{{"pickups/double_throw", "backthrow_idle", ItemScale},
                                               {"pickups/gun_upgrade", "levelup_idle", ItemScale},
                                               {"pickups/freezing_wind", "freeze_idle", ItemScale},
                                               {"pickups/bomb", "bomb_idle", ItemScale},
                                               {"pickups/fire_breath", "fire_idle", ItemScale},
                                               {"items/ktn001"},
                                               {"enemies/onigiri_sankaku_bottom_left", "riceball1_idle", FigureScale},
                                               {"enemies/salmon_nigiri", "salmon_idle", FigureScale},
                                               {"enemies/mochi_mizu_sakura", "mochi_idle", FigureScale},
                                               {"pickups/reward_box", "rewardbox_idle", FigureScale}}};

} // namespace

void LoadingContent::OnActive(const foundation::DataPtr&)
{
    showTip();
    StartRoutine(loadMainMenu());
}

void LoadingContent::showTip() const
{
    // Whatever index is drawn from an empty table, ShowTip turns it down, since none is below a
    // size of 0.
    const auto count = static_cast<int>(G::DataService().LoadingContent().ContentData.size());
    ShowTip(static_cast<std::size_t>(engine::Random::Cosmetic().Range(0, count)));
}

void LoadingContent::ShowTip(std::size_t index) const
{
    const auto& tips = G::DataService().LoadingContent().ContentData;
    // An index past the end leaves the view as it was.
    if (index >= tips.size()) {
        return;
    }
    const auto& tip = tips[index];
    const auto type = static_cast<std::size_t>(tip.ContentType);
    // The content type is a position in Pictures, so the order of that table must match the types:
    // 3 gives the bomb's rig, 5 a plain picture. A type of 10 or more shows neither, and nor does
    // a negative one, which the cast turns into a huge number.
    const TipPicture picture = type < Pictures.size() ? Pictures[type] : TipPicture{};
    const bool isRig = !picture.animation.empty();
    // Both the figure and the picture are set on each call, one of them to nothing; otherwise what
    // an earlier tip showed could stay beside the new one.
    _view.figure.SetAssetPath(isRig ? picture.path : "");
    _view.figure.SetAnimationName(picture.animation);
    _view.figure.Rig().GetObject().SetLocalScale(picture.scale);
    _view.picture.SetPicture(isRig || picture.path.empty() ? engine::Picture() : engine::Picture::Load(picture.path));
    _view.caption.SetText(tip.Name);
    _view.tip.SetText(tip.Content);
}

engine::Task<> LoadingContent::loadMainMenu()
{
    // The table's time is capped but has no lower limit: 30 becomes 10 seconds, 3 stays 3, and 0
    // opens the menu with hardly a wait.
    co_await engine::RealSeconds(std::min(G::DataService().LoadingContent().TimeWaitLoading, LongestWait));
    foundation::SceneManager::View(C::Scenes::TarnelMainMenu, true, false);
}

void BuildLoadingContent(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Backdrop(canvas);
    kit::Rays(canvas, kit::color::Gold, 760, {.at = {0, 330}});
    // The picture and the figure take almost the same place, because ShowTip fills no more than
    // one of them.
    auto& picture = kit::Icon(canvas, "", 420, {.at = {0, 330}});
    auto& figure = widgets::Figure(canvas, "", "", 1.0f, {.at = {0, 300}, .size = {420, 420}});
    auto& card = kit::Dialog(canvas, "Tip", {.at = {0, -200}});
    kit::Label(canvas, "Loading...", kit::Caption, {.anchor = kit::Bottom, .at = {0, 160}});
    // The card's own heading serves as the caption, so the name of the tip replaces the word it
    // was built with.
    foundation::MakeScreen(root.Add<LoadingContent>(LoadingContent::Layout{
        .picture = picture, .figure = figure, .caption = card.Text, .tip = kit::Body(card, "")}));
}

} // namespace classic
