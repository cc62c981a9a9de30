// The base of a family of reply handlers.
#pragma once

#include "base/Object.h"
#include "core/FunctionData.h"
#include "core/GlobalManager.h"
#include "core/LMessageManager.h"

namespace nuvo {

/// A handler reads its reply whole and applies it only if `in.ok()`. The socket logs one that is not.
class MessageHandler : public Object {
protected:
    template <auto Handler>
    void listen(MessageType code)
    {
        globalManager.messageManager->addSocketHandler(code, bindWeak(static_cast<ClassOf<Handler>*>(this), Handler));
    }

    /// For an entry that names a row which the tables lack. The other entries of the reply still apply.
    static void logMissingRow(const MessageIn& in, std::string_view table, int rowId);
};

/// Sends a request whose fields are all Ints.
template <class... Fields>
void sendInts(MessageType code, Fields... fields)
{
    MessageOut out(code);
    (out.writeInt(static_cast<double>(fields)), ...);
    globalManager.messageManager->send(out);
}

} // namespace nuvo
