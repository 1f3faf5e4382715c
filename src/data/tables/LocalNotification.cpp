/*
 * Turns one JSON object into a reminder, strict about the days but lenient about the time, where
 * malformed text becomes midnight.
 */
#include "data/tables/LocalNotification.h"

#include "data/json/JsonObjectExtensions.h"
#include "foundation/utils/StringHelper.h"

#include <tuple>

namespace data {

using namespace JsonObjectExtensions;

namespace {

using foundation::StringHelper::TryParse;

int readDay(const JsonValue& value)
{
    // The number is parsed from the value's text; a bad day throws and so abandons the whole
    // notification.
    const std::optional<int> day = TryParse<int>(value.Text());
    if (!day) {
        throw FormatError("a day of \"days_of_week\" is not a whole number");
    }
    return *day;
}

/// Anything but a valid "HH:mm" means midnight.
std::pair<int, int> readTime(std::string_view text)
{
    constexpr std::string_view Digits = "0123456789";
    // The only non-digit must be the colon at index 2, so both parses below always get two digits.
    // "9:30" has four characters and fails here.
    if (text.size() != 5 || text[2] != ':' || text.find_first_not_of(Digits) != 2 ||
        text.find_last_not_of(Digits) != 2) {
        return {};
    }
    const int hour = *TryParse<int>(text.substr(0, 2));
    const int minute = *TryParse<int>(text.substr(3));
    // "09:30" gives 9 and 30, while "24:10" has the right shape but an hour out of range and gives
    // 0 and 0.
    return hour < 24 && minute < 60 ? std::pair(hour, minute) : std::pair(0, 0);
}

} // namespace

LocalNotification::LocalNotification(const JsonValue& json)
{
    DaysOfWeek = ListOrEmpty(json, "days_of_week", readDay);
    std::tie(Hour, Minute) = readTime(parseJsonString(json, "hh_mm"));
    Contents = ListOrEmpty<std::string>(json, "contents");
}

} // namespace data
