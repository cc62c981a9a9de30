/*
 * Takes the place of the log's sink, keeps each line, and puts the previous sink back at the end,
 * so nested captures must end in reverse order.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace nuvo {

LogCapture::LogCapture()
    : _previous(setLogSink([this](std::string_view line) { lines.emplace_back(line); }))
{
}

LogCapture::~LogCapture()
{
    setLogSink(std::move(_previous));
}

int LogCapture::count(std::string_view text) const
{
    return static_cast<int>(
        std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

} // namespace nuvo
