#pragma once

#include "data/json/JsonValue.h"

#include <optional>

namespace data {

/// The forgiving JSON codec of the design tables and the HTTP replies: commas are optional, and whatever follows the
/// first value is ignored.
class GenericsJSONParser {
public:
    /// A null value for malformed text.
    static JsonValue JsonDecode(std::string_view text);
    /// Plain ASCII. Nothing when the tree holds a number that JSON cannot spell.
    static std::optional<std::string> JsonEncode(const JsonValue& value);
};

} // namespace data
