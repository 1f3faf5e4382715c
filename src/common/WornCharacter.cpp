/*
 * Sets the skin of the figure's rig from the profile's current character, with an empty skin name
 * when there is no character or the rig lacks its skin.
 */
#include "common/WornCharacter.h"

#include "data/profile/ProfileService.h"
#include "engine/animation/Rig.h"
#include "foundation/G.h"
#include "foundation/widgets/XSkeletonGraphic.h"

namespace common {

void DressAsWornCharacter(foundation::XSkeletonGraphic& figure)
{
    const data::Character* character = G::ProfileService().GetCurrentCharacter();
    engine::Rig& rig = figure.Rig();
    rig.SetSkin(character && rig.HasSkin(character->SkinName) ? std::string_view(character->SkinName) : "");
}

} // namespace common
