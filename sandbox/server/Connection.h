// One client's end of the server: bytes in, bytes out. Its hero lasts as long as it does.
#pragma once

#include "native/Framing.h"
#include "sandbox/server/Realm.h"

namespace nuvo::sandbox {

class Connection {
public:
    explicit Connection(Realm& realm);
    Connection(const Connection&) = delete;
    ~Connection();

    /// Carries out each whole request. One that is malformed, unknown or out of turn is logged and changes nothing.
    /// False when the stream itself is broken, and has to be closed.
    [[nodiscard]] bool receive(std::span<const std::uint8_t> bytes);
    /// The replies since the last call.
    Bytes takeReplies() { return std::exchange(hero.outbox, {}); }

    Hero& hero;

private:
    Realm& _realm;
    FrameReader _frames;
};

} // namespace nuvo::sandbox
