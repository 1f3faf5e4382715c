#pragma once

#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "platform/TemporaryFolder.h"

#include <deque>
#include <optional>

namespace drive {

/// The phone that a script plays on: the real game on a virtual clock of 60 frames a second. Letting a frame pass
/// throws once the game has logged an error that was not allowed.
class Device {
public:
    explicit Device(app::Options options);

    /// Quits the game as a player would.
    void Quit();
    /// Quits, then boots again on the same files; `screen` is as for `--screen`.
    void Restart(const std::string& screen);
    /// The game has ended itself.
    bool HasExited() const;
    void SetPaused(bool paused);

    void Frame();
    void Wait(float seconds);
    /// False when the condition still does not hold after that long.
    bool WaitUntil(const std::function<bool()>& condition, float timeout);
    double Seconds() const { return _clock.Seconds(); }
    /// Lets time pass in a single step, as when the phone is put away.
    void SkipTime(double seconds) { _clock.Advance(seconds); }

    /// In canvas space.
    void Tap(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames);
    void Shake(float seconds);
    void PressBack();
    void Shoot(const std::filesystem::path& file) const;

    void AllowError(std::string part) { _allowedErrors.push_back(std::move(part)); }
    /// Forgets the log up to and including the first line that contains the text; false if there is none.
    bool TakeLogLine(std::string_view part);

    std::uint64_t Seed() const { return _clock.Seed(); }

    /// Runs after every frame that the game played, for a benchmark that watches the game while the bot plays.
    std::function<void()> AfterFrame;
    /// How long the game took over the last frame, in real seconds.
    double LastFrameSeconds() const { return _lastFrameSeconds; }

private:
    void boot(const std::string& screen);
    void hear(engine::LogLevel level, std::string_view line);
    void throwIfFailed();

    app::Options _options;
    /// Only without a data folder of the caller's, so that a killed driver leaves nothing behind.
    std::optional<platform::TemporaryFolder> _scratchFolder;
    std::vector<std::string> _allowedErrors;
    std::vector<std::string> _errors;
    std::deque<std::string> _log;
    engine::LogListener _listener;
    engine::VirtualTimeSource _clock;
    std::optional<engine::Engine> _engine;
    double _lastFrameSeconds = 0.0;
};

} // namespace drive
