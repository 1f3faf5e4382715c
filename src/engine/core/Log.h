#pragma once

#include <exception>
#include <fmt/core.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The game's log, written to standard error.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    static void Write(LogLevel level, std::string_view line);
    /// Logs an exception that nobody handled as an error.
    static void Unhandled(const std::exception_ptr& exception);
    /// Lines below this level still reach the listeners but are not printed.
    static void PrintFrom(LogLevel level);
};

/// Hears every log line for as long as it lives.
class LogListener {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    friend class Log;
    std::function<void(LogLevel, std::string_view)> _hear;
};

/// How log lines spell a flag.
constexpr std::string_view BoolText(bool value)
{
    return value ? "True" : "False";
}

/// Runs a callback so that an exception is logged and ends only that callback.
template <class F>
void Guarded(F&& callback)
{
    try {
        callback();
    } catch (...) {
        Log::Unhandled(std::current_exception());
    }
}

} // namespace engine
