/*
 * Sends each message either to an installed sink or to a coloured terminal logger on stderr.
 * Formatted texts and exceptions also end in write(), which holds one process-wide lock during the
 * whole delivery. setSink() takes the same lock, so once it returns no other thread is still
 * inside the old sink.
 */
#include "platform/Log.h"

#include "platform/Environment.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace zovav {
namespace {

struct Output {
    // Recursive, so that a sink may itself log on the same thread without deadlock. The terminal
    // sink is the unsynchronised kind and depends on this lock.
    std::recursive_mutex mutex;
    Log::Sink sink;
    spdlog::logger terminal{"zovav", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

    Output() { terminal.set_pattern("%T.%e %^%l%$ %v"); }
};

// Never destroyed, so that destructors running at exit can still log.
Output& output() {
    static Output* const instance = new Output;
    return *instance;
}

} // namespace

void Log::write(Level level, std::string_view message) {
    Output& out = output();
    const std::lock_guard lock(out.mutex);
    // A sink gets every level; the debugBuild filter for Info applies to the terminal alone.
    if (out.sink) {
        out.sink(level, message);
    } else if (level != Level::Info) {
        out.terminal.log(level == Level::Error ? spdlog::level::err : spdlog::level::warn, message);
    } else if (environment().debugBuild) {
        out.terminal.log(spdlog::level::info, message);
    }
}

void Log::writeFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    write(level, fmt::vformat(format, args));
}

void Log::exception(const std::exception& failure, Level level) {
    write(level, failure.what());
}

void Log::exception(const std::exception_ptr& failure, Level level) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        exception(known, level);
    } catch (...) {
        write(level, "Unknown failure");
    }
}

Log::Sink Log::setSink(Sink sink) {
    Output& out = output();
    const std::lock_guard lock(out.mutex);
    return std::exchange(out.sink, std::move(sink));
}

} // namespace zovav
