#pragma once

#include <string>

namespace data {

class JsonValue;

/// One tip of the loading screen.
struct ContentData {
    ContentData() = default;
    explicit ContentData(const JsonValue& json);

    /// Which of the pictures goes with it.
    int ContentType = 0;
    std::string Content;
    std::string Name;
};

} // namespace data
