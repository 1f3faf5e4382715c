/*
 * Replaces the default lettering with both values from a JSON resource, if there is one.
 */
#include "battle/health/BlockHealthTextConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "foundation/C.h"

namespace battle {

BlockHealthTextConfig::BlockHealthTextConfig()
{
    // The constant has no extension, so it is added once for both the check and the load.
    const std::string path = std::string(C::ResourcePaths::HealthTextConfig) + ".json";
    if (engine::Resources::Exists(path)) {
        const engine::Json json = engine::Json::Load(path);
        FontSize = json.At("font_size").AsFloat();
        Outline = json.At("outline").AsFloat();
    }
}

} // namespace battle
