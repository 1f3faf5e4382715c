/*
 * Drives the engine in real time from an SDL window. Each round handles the waiting events, ticks
 * the engine, draws, and sleeps until the next frame is due; while paused it only waits for
 * events. Events go first to the optional interceptor and, unless it claims them, on to the game's
 * input as touches, keys, text or shakes. The loop ends once an exit code has been requested,
 * whether by the game, SDL or a hang-up signal, and returns that code.
 */
#include "engine/MainLoop.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

#include <SDL.h>
#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <thread>

namespace engine {

namespace {
// Integer division gives 16,666,666 ns.
constexpr std::chrono::nanoseconds FramePeriod{1'000'000'000 / 60};
constexpr std::chrono::nanoseconds MostBehind = 2 * FramePeriod;
// A signal does not always wake SDL's wait.
constexpr int PausedPollMilliseconds = 250;

// SDL turns SIGINT and SIGTERM into SDL_QUIT, but not SIGHUP, which a closing terminal sends.
volatile std::sig_atomic_t hungUp = 0;

// A signal can arrive in the middle of anything, so the handler sets a flag and leaves the call
// into the engine to the loop.
void onHangUp(int)
{
    hungUp = 1;
}

void quitOnHangUp()
{
    struct sigaction action {};
    action.sa_handler = onHangUp;
    sigemptyset(&action.sa_mask);
    // System calls that the signal interrupts are resumed where possible, instead of failing in
    // code that does not expect it.
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

DeviceEvent::Key keyOf(SDL_Keycode code)
{
    using Key = DeviceEvent::Key;
    // Built once, on the first key. These are key codes, not scan codes, so letters follow the
    // user's keyboard layout.
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_TAB, Key::Tab},
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_PAGEUP, Key::PageUp},
        {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},
        {SDLK_INSERT, Key::Insert},
        {SDLK_DELETE, Key::Delete},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_SPACE, Key::Space},
        {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter},
        {SDLK_ESCAPE, Key::Escape},
        {SDLK_a, Key::A},
        {SDLK_c, Key::C},
        {SDLK_v, Key::V},
        {SDLK_x, Key::X},
        {SDLK_y, Key::Y},
        {SDLK_z, Key::Z},
    };
    const auto found = keys.find(code);
    return found == keys.end() ? Key::Other : found->second;
}

DeviceEvent::Button buttonOf(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return DeviceEvent::Button::Left;
    case SDL_BUTTON_RIGHT:
        return DeviceEvent::Button::Right;
    case SDL_BUTTON_MIDDLE:
        return DeviceEvent::Button::Middle;
    default:
        return DeviceEvent::Button::Other;
    }
}

// Positions stay in window coordinates here, unlike those fed to the game. Quit and window events
// give nothing, so an interceptor can neither see nor hold them back.
std::optional<DeviceEvent> ToDeviceEvent(const SDL_Event& event)
{
    using Kind = DeviceEvent::Kind;
    DeviceEvent seen;
    switch (event.type) {
    case SDL_MOUSEMOTION:
        seen.kind = Kind::Move;
        seen.position = Vec2(event.motion.x, event.motion.y);
        return seen;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        seen.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release;
        seen.position = Vec2(event.button.x, event.button.y);
        seen.button = buttonOf(event.button.button);
        return seen;
    case SDL_MOUSEWHEEL:
        seen.kind = Kind::Wheel;
        seen.wheel = {event.wheel.preciseX, event.wheel.preciseY};
        return seen;
    case SDL_TEXTINPUT:
        seen.kind = Kind::Text;
        seen.text = event.text.text;
        return seen;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        seen.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
        seen.key = keyOf(event.key.keysym.sym);
        const Uint16 mods = event.key.keysym.mod;
        // The SDL masks cover the left and the right key alike.
        seen.ctrl = (mods & KMOD_CTRL) != 0;
        seen.shift = (mods & KMOD_SHIFT) != 0;
        seen.alt = (mods & KMOD_ALT) != 0;
        seen.super = (mods & KMOD_GUI) != 0;
        return seen;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

MainLoop::MainLoop(Engine& engine, Window& window) : _engine(engine), _window(window) {}

int MainLoop::Run()
{
    using std::chrono::steady_clock;
    steady_clock::time_point nextFrame = steady_clock::now();
    quitOnHangUp();
    while (!Engine::RequestedExit()) {
        if (hungUp) {
            // Sets the exit code, which the return at the end dereferences; a bare break would
            // leave it empty.
            Engine::RequestQuit();
            break;
        }
        SDL_Event event;
        // Blocking here keeps a paused game from spinning. The event is filled in only when the
        // call returns true; further ones are drained below.
        if (_engine.IsPaused() && SDL_WaitEventTimeout(&event, PausedPollMilliseconds)) {
            handle(event);
        }
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        if (_engine.IsPaused()) {
            // Goes back to the exit and hang-up checks without a tick, a drawing or a sleep.
            continue;
        }
        _engine.Tick();
        _window.Draw(Overlay);
        // Frames keep to a fixed beat: one that comes late is made up for by the next, unless it was far behind.
        nextFrame = std::max(nextFrame + FramePeriod, steady_clock::now() - MostBehind);
        // A frame that took 10 ms sleeps for about 6.7 ms. After a stall of 100 ms the due time
        // lies some 33 ms back, so about two frames run without a sleep and the rest of the delay
        // is dropped.
        std::this_thread::sleep_until(nextFrame);
    }
    _engine.Quit();
    // Read after quitting, so a failure raised while the components shut down still decides the
    // code.
    return *Engine::RequestedExit();
}

// SDL reports a touch screen's first finger as the mouse, and SIGINT and SIGTERM as SDL_QUIT.
void MainLoop::handle(const SDL_Event& event)
{
    if (Intercept) {
        const std::optional<DeviceEvent> seen = ToDeviceEvent(event);
        // A claimed event goes no further. An interceptor that claims a press should therefore
        // expect the game to see the release unless it claims that too.
        if (seen && Intercept(*seen)) {
            return;
        }
    }
    switch (event.type) {
    case SDL_QUIT:
        Engine::RequestQuit();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Only the left button acts as the finger; the others reach the interceptor alone.
        if (event.button.button == SDL_BUTTON_LEFT) {
            Input::FeedDown(_window.ToCanvas(Vec2(event.button.x, event.button.y)));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            Input::FeedUp();
        }
        break;
    case SDL_MOUSEMOTION:
        Input::FeedMove(_window.ToCanvas(Vec2(event.motion.x, event.motion.y)));
        break;
    case SDL_MOUSEWHEEL:
        Input::FeedWheel(event.wheel.preciseY);
        break;
    case SDL_TEXTINPUT:
        Input::FeedText(event.text.text);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event);
        break;
    default:
        break;
    }
}

void MainLoop::handleKey(const SDL_Event& event)
{
    const SDL_Keycode key = event.key.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    // SDL repeats the key-down event while a key is held. Back and Enter must act once per press,
    // whereas Backspace uses the repeats to go on deleting.
    const bool fresh = down && !event.key.repeat;
    if (key == SDLK_SPACE) {
        // The shake lasts as long as the key is held; repeats merely feed the same state again.
        Input::FeedShake(down);
    } else if (key == SDLK_ESCAPE && fresh) {
        Input::FeedKey(Key::Back);
    } else if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && fresh) {
        Input::FeedKey(Key::Enter);
    } else if (key == SDLK_BACKSPACE && down) {
        Input::FeedKey(Key::Backspace);
    }
}

void MainLoop::handleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        // Minimizing can report a loss of focus as well. The engine ignores a state that it is
        // already in, so the order and number of these events do not matter.
        _engine.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        _engine.SetPaused(false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        // No frames are drawn during a pause, so an uncovered or resized window has to be drawn
        // again here. A running game does so with its next frame.
        if (_engine.IsPaused()) {
            _window.Draw(Overlay);
        }
        break;
    default:
        break;
    }
}

} // namespace engine
