#pragma once

#include "engine/core/TimeSpan.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A reading of a calendar and clock, in ticks of 100 ns from 1 January of the year 1, which is also the default. It
/// carries no time zone: it is local or UTC by where it came from. Arithmetic stops at the ends of the years 1 to 9999.
///
/// A format is made of "yyyy", "MM", "dd", "HH", "mm" and "ss"; any other character stands for itself.
class DateTime {
public:
    static constexpr std::string_view GeneralFormat = "MM/dd/yyyy HH:mm:ss";

    constexpr DateTime() = default;
    /// Throws `std::out_of_range` for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime MinValue() { return {}; }
    static DateTime FromTicks(std::int64_t ticks);
    /// In UTC.
    static DateTime FromUnixSeconds(std::int64_t seconds);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    /// Whole seconds since 1970 began in UTC.
    static std::int64_t UnixNow() { return UtcNow().ToUnixSeconds(); }

    /// The whole text must fit the format. What the format leaves out is taken from `MinValue`.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view format = GeneralFormat);
    /// Gives a local time. One written with an offset keeps its reading; one marked "Z" is converted.
    static std::optional<DateTime> ParseIso(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    /// Of a time in UTC.
    std::int64_t ToUnixSeconds() const;

    std::string ToString(std::string_view format = GeneralFormat) const;
    /// Of a local time: "2025-01-06T13:00:00.25+01:00". `MinValue` means "never" and has no offset.
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

} // namespace engine
