#pragma once

#include "drive/Device.h"
#include "drive/Monkey.h"

#include <iosfwd>

namespace drive {

/// Plays the game from a script, one command a line, through pointer and key events alone. See docs/driver.md.
class Driver {
public:
    explicit Driver(app::Options options);

    /// Runs the script and quits the game. Throws a `std::runtime_error` that names the line at which it failed.
    void Run(std::istream& script, const std::string& scriptName);

private:
    using Arguments = std::vector<std::string>;

    void execute(const std::string& command, const Arguments& arguments);
    void waitFor(const Arguments& arguments, std::string_view what, const std::function<bool()>& condition);

    void wait(const Arguments& arguments);
    void until(const Arguments& arguments);
    void untilLog(const Arguments& arguments);
    void untilText(const Arguments& arguments);
    void tap(const Arguments& arguments);
    void down(const Arguments& arguments);
    void move(const Arguments& arguments);
    void up(const Arguments& arguments);
    void key(const Arguments& arguments);
    void shake(const Arguments& arguments);
    void type(const Arguments& arguments);
    void pause(const Arguments& arguments);
    void resume(const Arguments& arguments);
    void restart(const Arguments& arguments);
    void skipTime(const Arguments& arguments);
    void expect(const Arguments& arguments);
    void expectNo(const Arguments& arguments);
    void allowError(const Arguments& arguments);
    void olderMenu(const Arguments& arguments);
    void autoplay(const Arguments& arguments);
    void monkey(const Arguments& arguments);
    void dump(const Arguments& arguments);
    void shot(const Arguments& arguments);

    Device _device;
    Monkey _monkey{_device};
};

} // namespace drive
