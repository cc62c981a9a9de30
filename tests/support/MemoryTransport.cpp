/*
 * Two in-memory queues take the place of a socket: pushed bytes wait for the next poll, and
 * written bytes are cut into frames until the test takes them.
 */
#include "support/MemoryTransport.h"

namespace nuvo {

void MemoryTransport::connect(const std::string&, std::uint16_t)
{
    // Closing first drops bytes that were pushed for an earlier connection. The attempt counts
    // even when `reachable` refuses it.
    close();
    ++connectCount;
    _open = reachable;
}

void MemoryTransport::close()
{
    _open = false;
    _pushed.clear();
}

Transport::State MemoryTransport::poll(Bytes& received)
{
    // Bytes pushed before a `hangUp` still arrive, with the same poll that reports the connection
    // closed.
    received.insert(received.end(), _pushed.begin(), _pushed.end());
    _pushed.clear();
    return _open ? State::open : State::closed;
}

void MemoryTransport::pushBytes(std::span<const std::uint8_t> bytes)
{
    _pushed.insert(_pushed.end(), bytes.begin(), bytes.end());
}

std::vector<MessageIn> MemoryTransport::takeRequests()
{
    std::vector<MessageIn> requests;
    while (auto request = _sent.next())
        requests.push_back(std::move(*request));
    return requests;
}

std::vector<MessageIn> MemoryTransport::takeRequests(MessageType code)
{
    auto requests = takeRequests();
    std::erase_if(requests, [code](const MessageIn& request) { return request.getCode() != code; });
    return requests;
}

} // namespace nuvo
