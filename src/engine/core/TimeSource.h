#pragma once

#include <cstdint>

namespace engine {

/// Where real time, the calendar and the random seed come from. Nothing else in the game reads a clock.
class TimeSource {
public:
    virtual ~TimeSource() = default;

    /// Seconds since the source was made; never runs backwards.
    virtual double Seconds() const = 0;
    virtual std::int64_t UnixMilliseconds() const = 0;
    /// Local time minus UTC.
    virtual int UtcOffsetSeconds() const = 0;
    virtual std::uint64_t Seed() const = 0;
};

/// The machine's clocks.
class SystemTimeSource final : public TimeSource {
public:
    explicit SystemTimeSource(std::uint64_t seed);

    double Seconds() const override;
    std::int64_t UnixMilliseconds() const override;
    int UtcOffsetSeconds() const override;
    std::uint64_t Seed() const override { return _seed; }

private:
    double _start = 0.0;
    std::uint64_t _seed = 0;
};

/// A clock that moves only when told to, so that a seed and a script give the same run every time.
class VirtualTimeSource final : public TimeSource {
public:
    /// Noon UTC on Monday 6 January 2025.
    static constexpr std::int64_t DefaultStart = 1'736'164'800'000;

    explicit VirtualTimeSource(std::uint64_t seed = 1) : _seed(seed) {}

    void Advance(double seconds) { _seconds += seconds; }
    /// Sets the calendar alone, as a player who changes the date does.
    void SetUnixMilliseconds(std::int64_t now) { _start += now - UnixMilliseconds(); }
    void SetUtcOffsetSeconds(int offset) { _offset = offset; }

    double Seconds() const override { return _seconds; }
    std::int64_t UnixMilliseconds() const override { return _start + static_cast<std::int64_t>(_seconds * 1e3 + 0.5); }
    int UtcOffsetSeconds() const override { return _offset; }
    std::uint64_t Seed() const override { return _seed; }

private:
    double _seconds = 0.0;
    std::int64_t _start = DefaultStart;
    int _offset = 0;
    std::uint64_t _seed = 1;
};

} // namespace engine
