/*
 * Converts between a count of ticks, calendar fields and text. Fields from the constructor and
 * from parsed text both pass through `compose`, which alone decides whether a date exists; ticks,
 * including the results of arithmetic, pass through `FromTicks`, which clamps them. Parsing and
 * printing share one table of patterns, each exactly as wide as its digits, so a position in the
 * format is also a position in the text. The current time and the UTC offset come from
 * `Time::Source()`.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fmt/core.h>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::int64_t DaysBefore1970 = 719'162;
constexpr std::int64_t DaysBefore10000 = 3'652'059;
constexpr std::int64_t UnixEpochTicks = DaysBefore1970 * TimeSpan::TicksPerDay;
constexpr std::string_view IsoFormat = "yyyy-MM-ddTHH:mm:ss";

/// Year, month, day, hour, minute and second, in the order of their patterns.
using Fields = std::array<int, 6>;
// The index of a pattern is also its index in `Fields`. Case tells the month "MM" from the minute
// "mm".
constexpr std::array<std::string_view, 6> Patterns{"yyyy", "MM", "dd", "HH", "mm", "ss"};

std::optional<std::size_t> leadingField(std::string_view format)
{
    for (std::size_t field = 0; field < Patterns.size(); ++field) {
        if (format.starts_with(Patterns[field])) {
            return field;
        }
    }
    return std::nullopt;
}

std::optional<DateTime> compose(const Fields& fields)
{
    const auto [year, month, day, hour, minute, second] = fields;
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Only the rough ranges; a day that its month lacks, such as 30 February, is caught by `ok`
    // below.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok()) {
        return std::nullopt;
    }
    // The library counts days from 1970, negative before it: 1 January of the year 1 is -719162,
    // which becomes day 0.
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DaysBefore1970;
    return DateTime::FromTicks(days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                               minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond);
}

std::chrono::year_month_day calendarDate(std::int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DaysBefore1970));
}

TimeSpan utcOffset()
{
    return TimeSpan::FromSeconds(Time::Source().UtcOffsetSeconds());
}

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// Takes ".25" off the front of the text.
TimeSpan takeFraction(std::string_view& text)
{
    std::int64_t ticks = 0;
    // A dot without a digit after it is left in the text, so that `ParseIso` refuses it.
    if (text.size() > 1 && text[0] == '.' && isDigit(text[1])) {
        text.remove_prefix(1);
        // The first digit is worth 1,000,000 ticks and each next a tenth of that: ".25" gives
        // 2,000,000 + 500,000. After the seventh digit the unit is 0, so further digits are taken
        // off but add nothing.
        for (auto unit = TimeSpan::TicksPerSecond / 10; !text.empty() && isDigit(text.front()); unit /= 10) {
            ticks += (text.front() - '0') * unit;
            text.remove_prefix(1);
        }
    }
    return TimeSpan::FromTicks(ticks);
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    const auto composed = compose({year, month, day, hour, minute, second});
    if (!composed) {
        throw std::out_of_range("No such date or time");
    }
    *this = *composed;
}

DateTime DateTime::FromTicks(std::int64_t ticks)
{
    DateTime time;
    // The upper end is the last tick of the year 9999. As ticks are never negative, the divisions
    // and remainders by a day need no care for sign.
    time._ticks = std::clamp<std::int64_t>(ticks, 0, DaysBefore10000 * TimeSpan::TicksPerDay - 1);
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    return FromTicks(UnixEpochTicks).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow()
{
    return FromTicks(UnixEpochTicks + Time::Source().UnixMilliseconds() * TimeSpan::TicksPerMillisecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format)
{
    // Every pattern is as wide as its digits.
    if (text.size() != format.size()) {
        return std::nullopt;
    }
    Fields fields{1, 1, 1, 0, 0, 0};
    for (std::size_t at = 0; at < format.size();) {
        const auto field = leadingField(format.substr(at));
        if (!field) {
            if (text[at] != format[at]) {
                return std::nullopt;
            }
            ++at;
            continue;
        }
        // Drops the default first; a year begun from 1 would read "2025" as 12025.
        fields[*field] = 0;
        for (const char digit : text.substr(at, Patterns[*field].size())) {
            if (!isDigit(digit)) {
                return std::nullopt;
            }
            fields[*field] = fields[*field] * 10 + (digit - '0');
            ++at;
        }
    }
    return compose(fields);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    // A text shorter than the format fails the size check in `Parse`, so the prefix removed below
    // is there in full.
    const auto wholeSeconds = Parse(text.substr(0, IsoFormat.size()), IsoFormat);
    if (!wholeSeconds) {
        return std::nullopt;
    }
    text.remove_prefix(IsoFormat.size());
    const DateTime time = *wholeSeconds + takeFraction(text);
    if (text == "Z") {
        return time.ToLocalTime();
    }
    // The offset is parsed only to check its form and range, and its value is dropped: "+25:00" is
    // refused, "+01:00" leaves the time as written.
    if (text.empty() || Parse(text, "+HH:mm") || Parse(text, "-HH:mm")) {
        return time;
    }
    return std::nullopt;
}

int DateTime::Year() const
{
    return static_cast<int>(calendarDate(_ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(calendarDate(_ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(calendarDate(_ticks).day()));
}

Weekday DateTime::DayOfWeek() const
{
    // `c_encoding` counts from Sunday as 0, as `Weekday` does, so the order of that enum matters.
    return static_cast<Weekday>(std::chrono::weekday(calendarDate(_ticks)).c_encoding());
}

DateTime DateTime::ToLocalTime() const
{
    return *this + utcOffset();
}

DateTime DateTime::ToUniversalTime() const
{
    return *this - utcOffset();
}

std::int64_t DateTime::ToUnixSeconds() const
{
    // Rounds toward zero, so half a second before 1970 gives 0, not -1.
    return (_ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

std::string DateTime::ToString(std::string_view format) const
{
    const Fields fields{Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    // The length of the text so far is the place in the format, as each pattern writes as many
    // characters as it takes up.
    while (text.size() < format.size()) {
        if (const auto field = leadingField(format.substr(text.size()))) {
            text += fmt::format("{:0{}}", fields[*field], Patterns[*field].size());
        } else {
            text += format[text.size()];
        }
    }
    return text;
}

std::string DateTime::ToIso() const
{
    std::string text = ToString(IsoFormat);
    if (const std::int64_t fraction = _ticks % TimeSpan::TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", fraction);
        // Turns ".2500000" into ".25". The fraction is not zero here, so a digit remains after the
        // dot.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (*this != MinValue()) {
        const TimeSpan offset = utcOffset();
        // Taken from the whole offset, as one of minus 30 minutes has zero hours, which carry no
        // sign.
        const char sign = offset.Ticks() < 0 ? '-' : '+';
        text += fmt::format("{}{:02}:{:02}", sign, std::abs(offset.Hours()), std::abs(offset.Minutes()));
    }
    return text;
}

} // namespace engine
