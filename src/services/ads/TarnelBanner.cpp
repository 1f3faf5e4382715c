/*
 * Decides from the topmost open screen whether the banner is visible. Controller events keep a
 * stack of scene names, and after each change, as well as when a banner has loaded, `apply` shows
 * or hides the banner to match the top of that stack.
 */
#include "services/ads/TarnelBanner.h"

#include "foundation/C.h"
#include "foundation/G.h"
#include "foundation/screens/ControllerSupporter.h"
#include "services/ads/IAdsService.h"

#include <algorithm>

namespace services {

namespace {

namespace Scenes = C::Scenes;

constexpr std::string_view Allowed[]{Scenes::TarnelMainMenu,        Scenes::TarnelLevelFail,
                                     Scenes::TarnelChapterComplete, Scenes::TarnelNotEnoughGold,
                                     Scenes::TarnelSettings,        Scenes::ChooseController};
/// Opening one of these starts a new stack.
constexpr std::string_view Roots[]{Scenes::TarnelMainMenu, Scenes::GameplayLevel};

} // namespace

void TarnelBanner::Install()
{
    auto& banner = engine::Shared<TarnelBanner>();
    // Sets the flag and tests its old value in one step, so repeated calls do not subscribe twice.
    if (std::exchange(banner._installed, true)) {
        return;
    }
    foundation::ControllerSupporter::OnOpen().Subscribe(&banner, &TarnelBanner::onOpen);
    foundation::ControllerSupporter::OnClose().Subscribe(&banner, &TarnelBanner::onClose);
    if (IAdsService* ads = G::Find<IAdsService>()) {
        // A banner may finish loading after its screen has opened, so the decision is made again
        // then. The ads service must be in `G` before the first `Install`, as later calls return
        // above.
        ads->AddBannerLoadedEvent(&banner, &TarnelBanner::apply);
    }
}

bool TarnelBanner::AllowedNow()
{
    const auto& stack = engine::Shared<TarnelBanner>()._stack;
    return !stack.empty() && std::ranges::count(Allowed, stack.back()) > 0;
}

void TarnelBanner::onOpen(const foundation::Controller& controller)
{
    // With the main menu and settings on the stack, opening `GameplayLevel` leaves only that
    // scene, which is not in `Allowed`, so the banner is hidden.
    if (std::ranges::count(Roots, controller.SceneName()) > 0) {
        _stack.clear();
    }
    _stack.push_back(controller.SceneName());
    apply();
}

void TarnelBanner::onClose(const foundation::Controller& controller)
{
    // Searches from the top, so the latest of several equal names goes. A name that a root has
    // already cleared is not found, and the stack stays as it is.
    if (const auto found = std::find(_stack.rbegin(), _stack.rend(), controller.SceneName()); found != _stack.rend()) {
        // The base of a reverse iterator lies one element further on, so `next` is needed to erase
        // the match itself: for B in A, B, C, `found.base()` would be C.
        _stack.erase(std::next(found).base());
    }
    apply();
}

void TarnelBanner::apply()
{
    IAdsService* ads = G::Find<IAdsService>();
    if (!ads) {
        return;
    }
    if (AllowedNow()) {
        ads->ShowBanner();
    } else {
        ads->HideBanner();
    }
}

} // namespace services
