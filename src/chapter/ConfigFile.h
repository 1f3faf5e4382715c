#pragma once

#include "engine/core/JsonRecord.h"
#include "engine/core/Resources.h"

namespace chapter {

/// The JSON of a configuration resource, named without its ending; nothing when there is no such file.
inline std::optional<engine::Json> FindConfigFile(std::string_view resource)
{
    const std::string path = std::string(resource) + ".json";
    return engine::Resources::Exists(path) ? std::optional(engine::Json::Load(path)) : std::nullopt;
}

} // namespace chapter
