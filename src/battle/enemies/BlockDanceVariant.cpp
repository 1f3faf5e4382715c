/*
 * Draws a dance number at each spawn and keeps it, so prefixes such as dancing_riceball3_ agree
 * throughout a life.
 */
#include "battle/enemies/BlockDanceVariant.h"

#include "engine/core/Random.h"

#include <fmt/format.h>

namespace battle {

using namespace engine;

std::string BlockDanceVariant::AnimPrefix() const
{
    return fmt::format("dancing_riceball{}_", _variant);
}

void BlockDanceVariant::OnSpawn()
{
    _variant = Random::Cosmetic().Range(1, VariantCount + 1);
}

} // namespace battle
