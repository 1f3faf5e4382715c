/*
 * Gives the current character's skin name if the rig has such a skin, and an empty string
 * otherwise or without a character.
 */
#include "chapter/Figures.h"

#include "data/profile/ProfileService.h"
#include "engine/animation/RigData.h"
#include "foundation/G.h"

namespace chapter {

std::string WornSkin(std::string_view rig)
{
    const data::Character* character = G::ProfileService().GetCurrentCharacter();
    return character && engine::RigData::Get(rig).skins.contains(character->SkinName) ? character->SkinName : "";
}

} // namespace chapter
