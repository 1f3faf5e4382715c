#include "chapter/Figures.h"

#include "data/profile/ProfileService.h"
#include "engine/animation/RigData.h"
#include "engine/animation/RigSkin.h"
#include "foundation/G.h"

namespace chapter {

void PreloadFigure(std::string_view rig, float scale, engine::Picture::Variants variants, std::string_view skin)
{
    for (const engine::Picture picture : engine::detail::SkinPictures(engine::RigData::Get(rig), skin)) {
        if (picture) {
            engine::Picture::PreloadAt(picture.Name(), scale, variants);
        }
    }
}

std::string WornSkin(std::string_view rig)
{
    const data::Character* character = G::ProfileService().GetCurrentCharacter();
    return character && engine::RigData::Get(rig).skins.contains(character->SkinName) ? character->SkinName : "";
}

} // namespace chapter
