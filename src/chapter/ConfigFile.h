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

/// A list of records in which a null entry is a gap that the reader skips, not a fault.
template <class Record>
void ListWithGaps(engine::JsonMembers& json, std::string_view name, std::vector<Record>& list)
{
    std::vector<std::optional<Record>> rows(list.begin(), list.end());
    json(name, rows);
    if (json.Source()) {
        list.clear();
        for (std::optional<Record>& row : rows) {
            if (row) {
                list.push_back(std::move(*row));
            }
        }
    }
}

} // namespace chapter
