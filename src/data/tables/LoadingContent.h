#pragma once

#include "data/tables/ContentData.h"

#include <vector>

namespace data {

/// The tips of the loading screen and the seconds for which it shows one.
struct LoadingContent {
    LoadingContent() = default;
    explicit LoadingContent(const JsonValue& json);

    float TimeWaitLoading = 0.0f;
    std::vector<data::ContentData> ContentData;
};

} // namespace data
