/*
 * Reads a script line by line, looks each command up in a table and runs its handler against the
 * device. Most handlers feed input or let frames pass; others check what the screen shows or hand
 * over to a bot. Any exception, whether from parsing, a failed check or the game itself, ends the
 * script and gets the script's name and position put in front. State such as a finger held down, a
 * pause or the allowed errors carries over from one command to the next.
 */
#include "drive/Driver.h"

#include "drive/Autoplay.h"
#include "drive/Dump.h"
#include "drive/Script.h"
#include "engine/input/Input.h"
#include "engine/ui/Query.h"
#include "foundation/screens/SceneManager.h"
#include "hub/legacy/menu/MainMenu.h"

#include <iostream>
#include <map>

namespace drive {

using engine::Input;
using foundation::SceneManager;

namespace {

// In seconds of the virtual clock, for a waiting command that names no timeout of its own.
constexpr float DefaultTimeout = 30.0f;

// The part must lie within a single text: words spread over two labels do not match.
bool isVisible(const std::string& part)
{
    return std::ranges::any_of(engine::ui::VisibleTexts(), [&](auto& text) { return text.find(part) != text.npos; });
}

engine::Vec2 pointOf(const std::vector<std::string>& arguments)
{
    return ToCanvas({ParseNumber(arguments[0]), ParseNumber(arguments[1])});
}

// The dump goes into the message, so a failed run can be understood without playing it again.
[[noreturn]] void failShowingScreen(const std::string& problem)
{
    throw std::runtime_error(fmt::format("{}; the screen shows {}", problem, Dump()));
}

} // namespace

Driver::Driver(app::Options options) : _device(std::move(options)) {}

void Driver::Run(std::istream& script, const std::string& scriptName)
{
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(script, line);) {
            // Blank lines and comments are counted too, so that the number matches what an editor
            // shows.
            ++lineNumber;
            if (const Arguments words = SplitWords(line); !words.empty()) {
                execute(words.front(), {words.begin() + 1, words.end()});
            }
        }
        // Quitting is inside the try as well, so an error logged during shutdown is reported at
        // the last line read.
        _device.Quit();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", scriptName, lineNumber, error.what()));
    }
}

void Driver::execute(const std::string& command, const Arguments& arguments)
{
    // The limits count the arguments alone, without the command's own name.
    struct Command {
        std::string_view name;
        std::size_t least = 0;
        std::size_t most = 0;
        void (Driver::*run)(const Arguments&) = nullptr;
    };
    static constexpr Command Commands[] = {
        {"wait", 1, 1, &Driver::wait},
        {"until", 1, 2, &Driver::until},
        {"until-log", 1, 2, &Driver::untilLog},
        {"until-text", 1, 2, &Driver::untilText},
        {"tap", 1, 1, &Driver::tap},
        {"down", 2, 2, &Driver::down},
        {"move", 2, 2, &Driver::move},
        {"up", 0, 0, &Driver::up},
        {"key", 1, 1, &Driver::key},
        {"shake", 1, 1, &Driver::shake},
        {"type", 1, 1, &Driver::type},
        {"pause", 0, 0, &Driver::pause},
        {"resume", 0, 0, &Driver::resume},
        {"restart", 0, 1, &Driver::restart},
        {"skip-time", 1, 1, &Driver::skipTime},
        {"expect", 1, 1, &Driver::expect},
        {"expect-no", 1, 1, &Driver::expectNo},
        {"allow-error", 1, 1, &Driver::allowError},
        {"older-menu", 0, 0, &Driver::olderMenu},
        {"autoplay", 1, 2, &Driver::autoplay},
        {"monkey", 1, 1, &Driver::monkey},
        {"dump", 0, 0, &Driver::dump},
        {"shot", 1, 1, &Driver::shot},
    };
    const auto found = std::ranges::find(Commands, command, &Command::name);
    if (found == std::end(Commands)) {
        throw std::runtime_error(fmt::format("there is no command '{}'", command));
    }
    // Handlers index their arguments without a check of their own, so the limits in the table must
    // cover each index that a handler uses unconditionally.
    if (arguments.size() < found->least || arguments.size() > found->most) {
        throw std::runtime_error(fmt::format("'{}' does not take {} arguments", command, arguments.size()));
    }
    (this->*found->run)(arguments);
}

void Driver::waitFor(const Arguments& arguments, std::string_view what, const std::function<bool()>& condition)
{
    // Commands that wait take the timeout as an optional second argument.
    const float timeout = arguments.size() > 1 ? ParseNumber(arguments[1]) : DefaultTimeout;
    if (!_device.WaitUntil(condition, timeout)) {
        failShowingScreen(fmt::format("the {} '{}' did not come within {} s", what, arguments[0], timeout));
    }
}

void Driver::wait(const Arguments& arguments)
{
    _device.Wait(ParseNumber(arguments[0]));
}

void Driver::until(const Arguments& arguments)
{
    // Being on top is not enough: a tap sent while the screen does not take input yet could be
    // lost.
    waitFor(arguments, "screen",
            [&] { return SceneManager::TopTakesInput() && SceneManager::StackNames().back() == arguments[0]; });
}

void Driver::untilLog(const Arguments& arguments)
{
    // This condition has a side effect. Once it holds, the line and all before it are gone from
    // the log, so waits for several lines must follow the order in which they were logged.
    waitFor(arguments, "log line", [&] { return _device.TakeLogLine(arguments[0]); });
}

void Driver::untilText(const Arguments& arguments)
{
    waitFor(arguments, "text", [&] { return isVisible(arguments[0]); });
}

void Driver::tap(const Arguments& arguments)
{
    // The control is looked up once, at this moment. A script has to wait for the screen first, as
    // a control that is not yet reachable fails at once.
    const auto control = engine::ui::FindControl(arguments[0]);
    if (!control) {
        failShowingScreen(fmt::format("no control '{}' is within reach", arguments[0]));
    }
    _device.Tap(control->point);
}

// The finger stays down after this command, so that later moves form a gesture. It is lifted by
// `up`, or by a tap or drag, which begins with a release.
void Driver::down(const Arguments& arguments)
{
    Input::FeedDown(pointOf(arguments));
    _device.Frame();
}

void Driver::move(const Arguments& arguments)
{
    Input::FeedMove(pointOf(arguments));
    _device.Frame();
}

void Driver::up(const Arguments&)
{
    Input::FeedUp();
    _device.Frame();
}

void Driver::key(const Arguments& arguments)
{
    if (arguments[0] != "back") {
        throw std::runtime_error(fmt::format("there is no key '{}'", arguments[0]));
    }
    _device.PressBack();
}

void Driver::shake(const Arguments& arguments)
{
    _device.Shake(ParseNumber(arguments[0]));
}

void Driver::type(const Arguments& arguments)
{
    Input::FeedText(arguments[0]);
    _device.Frame();
}

void Driver::pause(const Arguments&)
{
    // Later waits still advance the clock, but the game plays no frame until it is resumed.
    _device.SetPaused(true);
}

void Driver::resume(const Arguments&)
{
    _device.SetPaused(false);
}

void Driver::restart(const Arguments& arguments)
{
    _device.Restart(arguments.empty() ? std::string() : arguments[0]);
}

void Driver::skipTime(const Arguments& arguments)
{
    // A negative number counts as zero, so that the clock cannot run backwards.
    _device.SkipTime(std::max(ParseNumber(arguments[0]), 0.0f));
}

void Driver::expect(const Arguments& arguments)
{
    if (!isVisible(arguments[0])) {
        failShowingScreen(fmt::format("no text contains '{}'", arguments[0]));
    }
}

void Driver::expectNo(const Arguments& arguments)
{
    // Looks only at the current screen and does not wait for a text to go away.
    if (isVisible(arguments[0])) {
        failShowingScreen(fmt::format("a text contains '{}'", arguments[0]));
    }
}

void Driver::allowError(const Arguments& arguments)
{
    // The part stays allowed for the rest of the script, also across a restart.
    _device.AllowError(arguments[0]);
}

void Driver::olderMenu(const Arguments&)
{
    // The game never does this: the older menu only ever opens the current one.
    hub::legacy::MainMenu::RedirectToTarnel = false;
}

void Driver::autoplay(const Arguments& arguments)
{
    const std::map<std::string, Autoplay::Style> styles{
        {"fight", Autoplay::Style::Fight}, {"idle", Autoplay::Style::Idle}, {"to-draft", Autoplay::Style::ToDraft}};
    // The default is a key of the map, so the search can fail only when a second argument was
    // given. That makes it valid to name that argument in the error.
    const auto style = styles.find(arguments.size() > 1 ? arguments[1] : "fight");
    if (style == styles.end()) {
        throw std::runtime_error(fmt::format("there is no way of playing '{}'", arguments[1]));
    }
    // Each command starts a new bot, whereas the monkey is a member and goes on with its random
    // sequence from one command to the next.
    Autoplay(_device, style->second).Play(ParseNumber(arguments[0]));
}

void Driver::monkey(const Arguments& arguments)
{
    _monkey.Play(ParseNumber(arguments[0]));
}

void Driver::dump(const Arguments&)
{
    // The flush lets a program that reads the output see the dump while the script is still
    // running.
    std::cout << Dump() << std::endl;
}

void Driver::shot(const Arguments& arguments)
{
    _device.Shoot(arguments[0]);
}

} // namespace drive
