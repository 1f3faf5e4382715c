/*
 * Hosts the engine for scripted play and turns taps, drags, shakes and waits into fed input
 * followed by whole frames. Time moves only through the virtual clock, so a wait is a count of
 * frames, not a real delay. A listener collects the game's log from before the first boot on.
 * Frame and Quit then judge the errors it has gathered, which is why a call that merely waits can
 * throw. The options and the data folder outlive the engine, so a restart finds the same files.
 */
#include "drive/Device.h"

#include "app/DebugBuild.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "platform/Platform.h"

#include <chrono>

namespace drive {

using engine::Input;

namespace {
constexpr int FramesPerSecond = 60;
constexpr std::size_t RememberedLogLines = 2000;
} // namespace

// The log, the error list and the listener are declared before the clock and the engine, so the
// lines of the first boot are already heard. Without a seed in the options the clock gets 1.
Device::Device(app::Options options)
    : _options(std::move(options)),
      _listener([this](engine::LogLevel level, std::string_view line) { hear(level, line); }),
      _clock(_options.seed.value_or(1))
{
    if (_options.dataFolder.empty()) {
        _options.dataFolder = _scratchFolder.emplace().Path();
    }
    boot(_options.screen);
}

void Device::Quit()
{
    // The engine is destroyed before the check, so lines logged while it goes down are judged too.
    _engine->Quit();
    _engine.reset();
    throwIfFailed();
}

void Device::Restart(const std::string& screen)
{
    Quit();
    boot(screen);
}

bool Device::HasExited() const
{
    return engine::Engine::RequestedExit().has_value();
}

void Device::SetPaused(bool paused)
{
    _engine->SetPaused(paused);
}

void Device::Frame()
{
    // The clock moves on even while the game is paused or has exited. Otherwise a loop that waits
    // for a time to come would never end.
    _clock.Advance(1.0 / FramesPerSecond);
    if (!_engine->IsPaused() && !HasExited()) {
        const auto start = std::chrono::steady_clock::now();
        _engine->Tick();
        _lastFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (AfterFrame) {
            AfterFrame();
        }
    }
    throwIfFailed();
}

void Device::Wait(float seconds)
{
    WaitUntil([] { return false; }, seconds);
}

bool Device::WaitUntil(const std::function<bool()>& condition, float timeout)
{
    // The condition is tested before the first frame and again after the last. A timeout of 0.5
    // allows 30 frames and 31 tests; a timeout of 0 tests once and plays none.
    for (int left = engine::RoundToInt(timeout * FramesPerSecond); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

void Device::Tap(engine::Vec2 point)
{
    Drag(point, point, 0);
}

void Device::Drag(engine::Vec2 from, engine::Vec2 to, int frames)
{
    Input::FeedUp();
    Input::FeedDown(from);
    Frame();
    // With 4 frames the finger moves to 25, 50, 75 and 100 percent of the way. With 0, as for a
    // tap, the loop is skipped and nothing is divided by zero.
    for (int i = 1; i <= frames; ++i) {
        Input::FeedMove(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Frame();
    }
    Input::FeedUp();
    Frame();
    // A finger that was still down has put the touch one frame behind.
    if (Input::Phase() != engine::TouchPhase::Ended && Input::IsTouching()) {
        Frame();
    }
}

void Device::Shake(float seconds)
{
    Input::FeedShake(true);
    Wait(seconds);
    Input::FeedShake(false);
}

void Device::PressBack()
{
    Input::FeedKey(engine::Key::Back);
    Frame();
}

void Device::Shoot(const std::filesystem::path& file) const
{
    using engine::Screenshot;
    const bool sized = _options.windowWidth > 0;
    (sized ? Screenshot::Take(_options.windowWidth, _options.windowHeight) : Screenshot::Take()).Save(file);
}

bool Device::TakeLogLine(std::string_view part)
{
    const auto found = std::ranges::find_if(_log, [&](auto& line) { return line.find(part) != line.npos; });
    if (found == _log.end()) {
        return false;
    }
    // Dropping the match as well keeps one line from satisfying two waits in a row.
    _log.erase(_log.begin(), std::next(found));
    return true;
}

void Device::boot(const std::string& screen)
{
    _engine.emplace(_clock);
    platform::Platform::Start({.dataFolder = _options.dataFolder, .simulated = true});
    app::Boot(screen);
}

void Device::hear(engine::LogLevel level, std::string_view line)
{
    if (_log.size() == RememberedLogLines) {
        _log.pop_front();
    }
    _log.emplace_back(line);
    // A warning of something missing (a text, a sound, an animation) is a fault of the game's own files.
    const bool missingResource = level == engine::LogLevel::Warning && line.find("] missing ") != line.npos;
    if (level == engine::LogLevel::Error || missingResource) {
        _errors.emplace_back(line);
    }
}

// Errors are judged only here, so that a script's first lines can allow those of the start itself.
void Device::throwIfFailed()
{
    // The list is emptied before it is judged, so an error that throws here is not reported again
    // by the next frame.
    for (const std::string& error : std::exchange(_errors, {})) {
        if (std::ranges::none_of(_allowedErrors, [&](auto& part) { return error.find(part) != error.npos; })) {
            throw std::runtime_error("the game logged an error or a missing resource: " + error);
        }
    }
    if (_engine && engine::Engine::RequestedExit().value_or(EXIT_SUCCESS) != EXIT_SUCCESS) {
        throw std::runtime_error("the game has failed");
    }
}

} // namespace drive
