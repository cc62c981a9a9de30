/*
 * Looks things up by id and queues replies: tell picks the heroes that know a thing, and send
 * appends the encoded frame to each one's outbox, in order.
 */
#include "sandbox/server/Zone.h"

#include "native/Framing.h"

namespace nuvo::sandbox {

void Hero::send(const MessageOut& reply)
{
    const Bytes frame = encodeFrame(reply);
    outbox.insert(outbox.end(), frame.begin(), frame.end());
}

Actor* Zone::find(ObjectId id) const
{
    const auto found = actors.find(id);
    return found != actors.end() ? found->second : nullptr;
}

void Zone::tell(ObjectId about, const MessageOut& reply, const Actor* except) const
{
    for (Hero* hero : heroes) {
        if (hero != except && hero->known.contains(about))
            hero->send(reply);
    }
}

} // namespace nuvo::sandbox
