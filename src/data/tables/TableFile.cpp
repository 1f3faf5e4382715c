/*
 * Loads and decodes a table file, then hands its root object to the caller's builder, which fills
 * the caller's own record or rows.
 */
#include "data/tables/TableFile.h"

#include "data/json/GenericsJSONParser.h"
#include "engine/core/Error.h"
#include "engine/core/Resources.h"

#include <fmt/core.h>

namespace data::TableFile {

void Read(std::string_view path, const std::function<void(const JsonValue&)>& build)
{
    // Built once because both error messages below quote it.
    const std::string file = fmt::format("{}.json", path);
    const JsonValue json = GenericsJSONParser::JsonDecode(engine::Resources::Read(file));
    if (!json.AsMap()) {
        throw engine::ResourceError(fmt::format("{}: the text is not a JSON object", file));
    }
    try {
        // The decoded JSON lives only for this call, so the builder must not keep references to
        // it.
        build(json);
    } catch (const FormatError& error) {
        throw engine::ResourceError(fmt::format("{}: {}", file, error.what()));
    }
}

} // namespace data::TableFile
