/*
 * Moves a run's top bar down to make room for a banner, and hangs a shade on it that moves along.
 */
#include "common/TopBarGamePlayUI.h"

#include "data/profile/ProfileService.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "foundation/utils/PlatformHelper.h"
#include "kit/Kit.h"

namespace common {

namespace {
constexpr float DistanceMove = foundation::PlatformHelper::IsIphoneX() ? 85.0f : 150.0f;
constexpr engine::Vec2 ShadeSize{kit::Full, 460.0f};
// More than the greater move, 150, so 10 units of the rise remain after the shift.
constexpr float ShadeRise = 160.0f;
} // namespace

void TopBarGamePlayUI::AddShade(engine::Object& bar)
{
    kit::Art(bar, "ui/top_shade", {.name = "Shade", .anchor = kit::Top, .at = {0, ShadeRise}, .size = ShadeSize})
        .SetKeepAspect(false);
}

void TopBarGamePlayUI::OnStart()
{
    if (G::ProfileService().IsShowBannerInActionPhase()) {
        // Relative to where the bar stands, so a second run would move it again.
        GetObject().SetLocalPosition(GetObject().LocalPosition() - engine::Vec2{0.0f, DistanceMove});
    }
}

} // namespace common
