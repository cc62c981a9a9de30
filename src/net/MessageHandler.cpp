/*
 * Logs an entry whose row is missing, so that its caller can skip it and go on.
 */
#include "net/MessageHandler.h"

#include "base/Log.h"

namespace nuvo {

void MessageHandler::logMissingRow(const MessageIn& in, std::string_view table, int rowId)
{
    logLine("Message ", in.getCode(), " names the ", table, ' ', rowId, ", which the tables lack; skipped");
}

} // namespace nuvo
