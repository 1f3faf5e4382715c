#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <string>

namespace foundation {

/// Moments that the game kept in a save or in the preferences, as they are compared with the clock. A clock that was
/// set years ahead for one start leaves its moments in the files: once it is right again, a wait that runs until such
/// a moment, or that starts from it, would last for years.
class StoredTime {
public:
    /// The longest wait that the game sets: a week between two requests for a rating.
    static constexpr double LongestWaitDays = 7.0;

    /// `stored`, or `now` when `stored` is later than now by more than the longest wait.
    static engine::DateTime Seen(engine::DateTime stored, engine::DateTime now);
    /// The same, in place: true when `stored` became `now`, so that the owner saves it and a wait that starts from
    /// it runs from now on.
    static bool Mend(engine::DateTime& stored, engine::DateTime now);
    /// The same for a time in whole seconds since 1970 in UTC.
    static bool Mend(std::int64_t& unixSeconds, std::int64_t nowUnixSeconds);

    /// A countdown as a clock shows it, "01:59:30", with its days before it from a day on: "5d 00:09:56". Less than
    /// nothing shows "00:00:00".
    static std::string Countdown(engine::TimeSpan left);
};

} // namespace foundation
