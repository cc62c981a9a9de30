// The console log: one line for each thing worth telling.
#pragma once

#include "base/Text.h"

#include <functional>

namespace nuvo {

using LogSink = std::function<void(std::string_view line)>;

/// Sends the lines somewhere else than standard output, or there again when empty. Answers the sink it replaces.
LogSink setLogSink(LogSink sink);

/// May be called from any thread.
void writeLog(std::string_view line);

template <class... Pieces>
void logLine(const Pieces&... pieces)
{
    writeLog(concat(pieces...));
}

} // namespace nuvo
