// A server that speaks the protocol's layouts about the tiny world, and says anything at any time.
#pragma once

#include "fuzz/Fields.h"
#include "support/MemoryTransport.h"

namespace nuvo {

class HostileServer {
public:
    HostileServer(FuzzInput& input, MemoryTransport& transport);

    /// Sends a reply that nobody asked for. Now and then its bytes are damaged.
    void sendAnything();
    /// Answers the requests that have come in, roughly as a real server would, so that the game goes on.
    void answerRequests();

private:
    void answer(MessageIn& request);
    void answerAttack(MessageIn& request, double attackerKind);
    void send(MessageType code, const fields::Field& layout);
    void send(MessageType code);
    void enterMap(const fields::Values& maps);

    FuzzInput& _input;
    MemoryTransport& _transport;
};

} // namespace nuvo
