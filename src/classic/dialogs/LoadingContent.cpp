#include "classic/dialogs/LoadingContent.h"

#include "data/tables/DataService.h"
#include "engine/core/Random.h"
#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/Screen.h"
#include "foundation/widgets/Widgets.h"

namespace classic {

namespace {

constexpr float LongestWait = 10.0f;

/// By a tip's content type.
constexpr std::array<std::string_view, 10> Pictures{"pickups/double_throw",
                                                    "pickups/gun_upgrade",
                                                    "pickups/freezing_wind",
                                                    "pickups/bomb",
                                                    "pickups/fire_breath",
                                                    "items/ktn001",
                                                    "enemies/onigiri_sankaku_bottom_left",
                                                    "enemies/salmon_nigiri",
                                                    "enemies/mochi_mizu_sakura",
                                                    "pickups/reward_box"};

} // namespace

void LoadingContent::OnActive(const foundation::DataPtr&)
{
    showTip();
    StartRoutine(loadMainMenu());
}

void LoadingContent::showTip() const
{
    const auto& tips = G::DataService().LoadingContent().ContentData;
    if (tips.empty()) {
        return;
    }
    const auto& tip =
        tips[static_cast<std::size_t>(engine::Random::Cosmetic().Range(0, static_cast<int>(tips.size())))];
    const auto picture = static_cast<std::size_t>(tip.ContentType);
    _view.picture.SetPicture(picture < Pictures.size() ? engine::Picture::Load(Pictures[picture]) : engine::Picture());
    _view.caption.SetText(tip.Name);
    _view.tip.SetText(tip.Content);
}

engine::Task<> LoadingContent::loadMainMenu()
{
    co_await engine::RealSeconds(std::min(G::DataService().LoadingContent().TimeWaitLoading, LongestWait));
    foundation::SceneManager::View(C::Scenes::TarnelMainMenu, true, false);
}

void BuildLoadingContent(engine::Object& root)
{
    auto& canvas = kit::ScreenCanvas(root);
    kit::Backdrop(canvas);
    kit::Rays(canvas, kit::color::Gold, 760, {.at = {0, 330}});
    auto& picture = kit::Icon(canvas, "", 420, {.at = {0, 330}});
    auto& card = kit::Dialog(canvas, "Tip", {.at = {0, -200}});
    kit::Label(canvas, "Loading...", kit::Caption, {.anchor = kit::Bottom, .at = {0, 160}});
    foundation::MakeScreen(root.Add<LoadingContent>(
        LoadingContent::Layout{.picture = picture, .caption = card.Text, .tip = kit::Body(card, "")}));
}

} // namespace classic
