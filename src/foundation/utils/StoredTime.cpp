/*
 * Pulls stored moments that lie too far ahead back to the present, and formats the time left.
 * Moments in the past are kept as they are.
 */
#include "foundation/utils/StoredTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace foundation {

namespace {

constexpr std::int64_t LongestWaitSeconds = static_cast<std::int64_t>(StoredTime::LongestWaitDays * 24 * 3600);

} // namespace

engine::DateTime StoredTime::Seen(engine::DateTime stored, engine::DateTime now)
{
    // With a limit of seven days, a moment eight days ahead becomes now, while one exactly seven
    // days ahead stays.
    return stored - now > engine::TimeSpan::FromDays(LongestWaitDays) ? now : stored;
}

bool StoredTime::Mend(engine::DateTime& stored, engine::DateTime now)
{
    const engine::DateTime seen = Seen(stored, now);
    // The exchange writes the mended moment and returns the old one, so the comparison tells
    // whether anything changed.
    return std::exchange(stored, seen) != seen;
}

bool StoredTime::Mend(std::int64_t& unixSeconds, std::int64_t nowUnixSeconds)
{
    // Compared as a difference, which could overflow for a stored number far below zero.
    if (unixSeconds <= nowUnixSeconds || unixSeconds - nowUnixSeconds <= LongestWaitSeconds) {
        return false;
    }
    unixSeconds = nowUnixSeconds;
    return true;
}

std::string StoredTime::Countdown(engine::TimeSpan left)
{
    // A wait that is already over counts as zero.
    left = std::max(left, engine::TimeSpan());
    const std::string clock = fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    return left.Days() > 0 ? fmt::format("{}d {}", left.Days(), clock) : clock;
}

} // namespace foundation
