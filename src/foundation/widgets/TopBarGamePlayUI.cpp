/*
 * Shifts the bar once, at its start, from wherever the layout put it; a banner that comes or goes
 * later does not move it.
 */
#include "foundation/widgets/TopBarGamePlayUI.h"

#include "data/profile/ProfileService.h"
#include "engine/scene/Object.h"
#include "foundation/G.h"
#include "foundation/utils/PlatformHelper.h"

namespace foundation {

namespace {
constexpr float DistanceMove = PlatformHelper::IsIphoneX() ? 85.0f : 150.0f;
}

void TopBarGamePlayUI::OnStart()
{
    if (G::ProfileService().IsShowBannerInActionPhase()) {
        GetObject().SetLocalPosition(GetObject().LocalPosition() - engine::Vec2{0.0f, DistanceMove});
    }
}

} // namespace foundation
