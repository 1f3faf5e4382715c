/*
 * Passes messages to the engine's log while a shared switch is on; coloured ones are wrapped in a
 * tag first.
 */
#include "data/cloud/MDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace data {

namespace {

struct Switch {
    bool on = false;
};

} // namespace

bool MDebug::Enable()
{
    return engine::Shared<Switch>().on;
}

void MDebug::SetEnable(bool enable)
{
    engine::Shared<Switch>().on = enable;
}

void MDebug::Log(std::string_view message)
{
    if (Enable()) {
        engine::Log::Info("{}{}", engine::Time::Now(), message);
    }
}

void MDebug::logColoured(std::string_view colour, std::string_view message)
{
    // Formatted before Log looks at the switch, so this work is done even when the log is off.
    Log(fmt::format("<color={}>{}</color>", colour, message));
}

} // namespace data
