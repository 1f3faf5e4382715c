#include "engine/MainLoop.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"

#include <SDL.h>
#include <chrono>
#include <thread>

namespace engine {

namespace {
constexpr std::chrono::nanoseconds FramePeriod{1'000'000'000 / 60};
// A signal does not always wake SDL's wait.
constexpr int PausedPollMilliseconds = 250;
} // namespace

MainLoop::MainLoop(Engine& engine, Window& window) : _engine(engine), _window(window) {}

int MainLoop::Run()
{
    using std::chrono::steady_clock;
    steady_clock::time_point nextFrame = steady_clock::now();
    while (!Engine::RequestedExit()) {
        SDL_Event event;
        if (_engine.IsPaused() && SDL_WaitEventTimeout(&event, PausedPollMilliseconds)) {
            handle(event);
        }
        while (SDL_PollEvent(&event)) {
            handle(event);
        }
        if (_engine.IsPaused()) {
            continue;
        }
        _engine.Tick();
        _window.Draw();
        nextFrame = std::max(nextFrame + FramePeriod, steady_clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
    _engine.Quit();
    return *Engine::RequestedExit();
}

// SDL reports a touch screen's first finger as the mouse, and SIGINT and SIGTERM as SDL_QUIT.
void MainLoop::handle(const SDL_Event& event)
{
    if (Intercept && Intercept(event)) {
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        Engine::RequestQuit();
        break;
    case SDL_MOUSEBUTTONDOWN:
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
    const bool fresh = down && !event.key.repeat;
    if (key == SDLK_SPACE) {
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
        _engine.SetPaused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        _engine.SetPaused(false);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (_engine.IsPaused()) {
            _window.Draw();
        }
        break;
    default:
        break;
    }
}

} // namespace engine
