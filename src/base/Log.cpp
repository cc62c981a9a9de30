/*
 * Passes each line to the installed sink or else to standard output, with one mutex guarding both
 * the sink and the writing.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace nuvo {

namespace {

std::mutex logMutex;
LogSink logSink;

} // namespace

LogSink setLogSink(LogSink sink)
{
    const std::lock_guard lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

void writeLog(std::string_view line)
{
    const std::lock_guard lock(logMutex);
    if (logSink) {
        // The mutex is still held, so a sink must not log or call setLogSink itself.
        logSink(line);
        return;
    }
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stdout);
}

} // namespace nuvo
