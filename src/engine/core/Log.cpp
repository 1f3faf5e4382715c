/*
 * Sends log lines to standard error and to the registered listeners. `Write` does both, and the
 * print level restrains only the logger. The listener list and the sink have no lock, so logging
 * and listener lifetimes belong on one thread.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <vector>

namespace engine {

namespace {

std::vector<LogListener*> listeners;

spdlog::logger& logger()
{
    static spdlog::logger instance = [] {
        spdlog::logger made("hestral", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return instance;
}

spdlog::level::level_enum sinkLevel(LogLevel level)
{
    // Indexed by `LogLevel`, so the order must match the enum and a new level needs an entry.
    constexpr std::array levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return levels[static_cast<std::size_t>(level)];
}

} // namespace

void Log::Write(LogLevel level, std::string_view line)
{
    logger().log(sinkLevel(level), line);
    // An index survives a callback that creates a listener and so reallocates the list; an
    // iterator would not.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        listeners[i]->_hear(level, line);
    }
}

void Log::Unhandled(const std::exception_ptr& exception)
{
    // Rethrowing is how the exception's type is recovered; the pointer must not be null.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Error("Unhandled exception: {}", error.what());
    } catch (...) {
        Error("Unhandled exception of an unknown type");
    }
}

void Log::PrintFrom(LogLevel level)
{
    logger().set_level(sinkLevel(level));
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : _hear(std::move(hear))
{
    listeners.push_back(this);
}

LogListener::~LogListener()
{
    std::erase(listeners, this);
}

} // namespace engine
