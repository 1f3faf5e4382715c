/*
 * Gives the version and opens web addresses by starting a separate program. `OpenUrl` does not
 * wait for that program: a task in a shared group collects it once it ends.
 */
#include "platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/TaskGroup.h"
#include "platform/Device.h"

#include <array>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

using engine::Log;

namespace {

struct Children {
    engine::TaskGroup reapers;
};

/// The opener may run for as long as the browser does.
engine::Task<> reap(pid_t child)
{
    // Zero means that the child still runs. Its number, or -1 on an error, ends the loop; without
    // this call an ended child would stay behind as a zombie.
    while (::waitpid(child, nullptr, WNOHANG) == 0) {
        co_await engine::RealSeconds(1.0f);
    }
}

} // namespace

std::string_view Application::Version()
{
    return HESTRAL_VERSION;
}

bool Application::OpenUrl(std::string_view url)
{
    if (url.empty()) {
        return false;
    }
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("[Platform] Not a web address: {}", url);
        return false;
    }
    Log::Info("[Platform] Opening {}", url);
    if (Device::IsSimulated()) {
        return true;
    }

    std::string opener = "xdg-open";
    std::string address(url);
    const std::array<char*, 3> arguments{opener.data(), address.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the result, not in `errno`. No shell is involved, so the address
    // reaches the opener as one argument.
    if (const int error = ::posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("[Platform] Cannot start {}: {}", opener, std::strerror(error));
        return false;
    }
    engine::Shared<Children>().reapers.Start(reap(child));
    return true;
}

} // namespace platform
