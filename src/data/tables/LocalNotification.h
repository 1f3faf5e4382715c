#pragma once

#include <string>
#include <vector>

namespace data {

class JsonValue;

/// A weekly reminder: when it is due and the texts to choose from.
struct LocalNotification {
    LocalNotification() = default;
    explicit LocalNotification(const JsonValue& json);

    /// From 1 for Sunday to 7 for Saturday.
    std::vector<int> DaysOfWeek;
    int Hour = 0;
    int Minute = 0;
    std::vector<std::string> Contents;
};

} // namespace data
