/*
 * Installs a terminate handler that logs the pending error and, where the build has libbacktrace,
 * the call stack, and then aborts.
 */
#include "native/ErrorHandler.h"

#include "base/Log.h"

#ifdef NUVO_HAS_BACKTRACE
#include <backtrace.h>
#endif

#include <cstdlib>
#include <exception>

namespace nuvo {

namespace {

std::string describeError()
{
    try {
        // Rethrowing is the way to reach the type of a pending exception. There is none when
        // `std::terminate` was called directly, and the last line answers then.
        if (const std::exception_ptr error = std::current_exception())
            std::rethrow_exception(error);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "An error of an unknown type";
    }
    return "The program was terminated";
}

void printCallTrace()
{
#ifdef NUVO_HAS_BACKTRACE
    // A level without debugging information has no source and is skipped; the 0 lets the walk go
    // on.
    const auto printLevel = [](void*, std::uintptr_t, const char* source, int line, const char*) {
        if (source)
            logLine('[', source, "]:", line);
        return 0;
    };
    const auto ignoreError = [](void*, const char*, int) {};
    if (backtrace_state* state = backtrace_create_state(nullptr, 1, ignoreError, nullptr))
        backtrace_full(state, 0, printLevel, ignoreError, nullptr);
#endif
}

} // namespace

void installErrorHandler()
{
    std::set_terminate([] {
        const std::string rule(40, '-');
        logLine(rule);
        logLine(describeError());
        printCallTrace();
        logLine(rule);
        // A terminate handler must not return.
        std::abort();
    });
}

} // namespace nuvo
