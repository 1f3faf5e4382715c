#pragma once

#include <string>
#include <vector>

namespace data {

class JsonValue;

/// The names of the parade levels, in the order in which they are loaded.
struct FilesNameParade {
    FilesNameParade() = default;
    explicit FilesNameParade(const JsonValue& json);

    std::vector<std::string> FilesName;
};

} // namespace data
