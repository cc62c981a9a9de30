// Collects the log's lines for as long as it lives.
#pragma once

#include "base/Log.h"

namespace nuvo {

class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// How many lines hold the text.
    int count(std::string_view text) const;

    std::vector<std::string> lines;

private:
    LogSink _previous;
};

} // namespace nuvo
