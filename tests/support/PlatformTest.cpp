/*
 * Gives each engine a simulated platform on the fixture's own data folder, and reaches into that
 * folder for tests. A restart closes the old engine fully before it creates the next and starts
 * the platform again on the same folder, so files carry over.
 */
#include "support/PlatformTest.h"

#include "platform/Files.h"
#include "platform/Platform.h"

#include <thread>

PlatformTest::PlatformTest()
{
    platform::Platform::Start({.dataFolder = _folder.Path(), .simulated = true});
}

PlatformTest::~PlatformTest()
{
    // The engine's last writes need the folder.
    StopEngine();
}

void PlatformTest::RestartPlatform(const std::function<void()>& whileClosed)
{
    // A test may already have stopped the engine; then there is nothing to quit.
    if (Engine) {
        Engine->Quit();
    }
    StopEngine();
    if (whileClosed) {
        whileClosed();
    }
    RestartEngine();
    platform::Platform::Start({.dataFolder = _folder.Path(), .simulated = true});
}

std::optional<std::string> PlatformTest::FileText(std::string_view fileName) const
{
    return platform::ReadFile(PathOf(fileName));
}

void PlatformTest::PutFile(std::string_view fileName, std::string_view content) const
{
    platform::WriteFile(PathOf(fileName), content);
}

void PlatformTest::BlockWrites(std::string_view fileName, bool blocked) const
{
    // Permissions would not stop root; a folder in the temporary file's place stops everyone.
    const std::filesystem::path obstacle = PathOf(fileName).concat(".tmp");
    if (blocked) {
        std::filesystem::create_directory(obstacle);
    } else {
        // Removes the obstacle only while it is empty, as a folder with content makes this throw.
        std::filesystem::remove(obstacle);
    }
}

bool PlatformTest::WaitForNetwork(const std::function<bool()>& condition)
{
    constexpr float PatienceSeconds = 120.0f;
    const auto slowly = [&] {
        // Frames pass in virtual time, far faster than a real connection answers. The pause gives
        // the network real time: 120 seconds are 7200 frames, so giving up takes at least 14 real
        // seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return condition();
    };
    return WaitUntil(slowly, PatienceSeconds);
}
