#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace zovav {

/// The process's log. Safe to use from any thread.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void info(fmt::format_string<Args...> format, Args&&... args) {
        writeFormatted(Level::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void warning(fmt::format_string<Args...> format, Args&&... args) {
        writeFormatted(Level::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void error(fmt::format_string<Args...> format, Args&&... args) {
        writeFormatted(Level::Error, format, fmt::make_format_args(args...));
    }

    static void exception(const std::exception& failure, Level level = Level::Error);
    static void exception(const std::exception_ptr& failure, Level level = Level::Error);
    static void write(Level level, std::string_view message);

    /// Sends every message to `sink` in place of the terminal (an empty one restores it). Returns the old sink.
    static Sink setSink(Sink sink);

private:
    static void writeFormatted(Level level, fmt::string_view format, fmt::format_args args);
};

/// Runs `action`; a failure is logged instead of thrown. Returns whether it ran to its end.
template <class Action>
bool guarded(Action&& action, Log::Level level = Log::Level::Error) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        Log::exception(std::current_exception(), level);
        return false;
    }
}

} // namespace zovav
