/*
 * Carries the game's messages over one connection, driven by repeated calls of `pump`. Each call
 * polls the transport, reports the outcome of a pending connect once, then cuts the bytes into
 * messages and hands each to the handler of its code. Handlers may close or reopen the connection
 * from within, so the members are put in order before one is called.
 */
#include "native/MessageManager.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "native/ResourceFiles.h"
#include "native/Transport.h"

#include <utility>

namespace nuvo {

MessageManager::MessageManager(Transport& transport, const Clock& clock, ResourceFiles& files)
    : _transport(transport)
    , _clock(clock)
    , _files(files)
{
}

void MessageManager::create(const std::string& ip, std::uint16_t port, ConnectCallback callback)
{
    // Drops the old attempt along with its callback, which is then never called.
    close();
    _connecting = true;
    _connectCallback = std::move(callback);
    _transport.connect(ip, port);
}

void MessageManager::close()
{
    _transport.close();
    _connected = false;
    _connecting = false;
    _connectCallback = nullptr;
    _frames = {};
}

void MessageManager::send(const MessageOut& message)
{
    if (!_connected)
        return;
    _outgoing.clear();
    writeFrame(_outgoing, message);
    _transport.write(_outgoing.bytes());
}

void MessageManager::addSocketHandler(MessageType code, SocketHandler handler)
{
    _handlers[code] = std::make_shared<SocketHandler>(std::move(handler));
}

double MessageManager::getTime() const
{
    return _clock.now();
}

void MessageManager::setTickFunc(TickFunc function, double timeLimit)
{
    _tickFunc = std::move(function);
    _timeLimit = timeLimit;
}

void MessageManager::setVersion(std::string_view folderName)
{
    _files.setVersion(folderName);
}

void MessageManager::pump(void (*afterEach)())
{
    if (!_connected && !_connecting)
        return;
    _received.clear();
    const Transport::State state = _transport.poll(_received);
    if (state == Transport::State::connecting)
        return;
    _frames.feed(_received);

    if (std::exchange(_connecting, false)) {
        // A server may answer and hang up within one poll. The bytes that came still count as a
        // connection, and are delivered before the loss is handled below.
        _connected = state == Transport::State::open || !_received.empty();
        // Emptied before the call, so that a callback which calls `create` can leave a new one
        // here.
        if (const auto callback = std::exchange(_connectCallback, nullptr))
            callback(_connected);
    }

    // A callback that closes the socket, or connects it anew, empties the reader and so ends the loop.
    while (auto message = _frames.next()) {
        dispatch(*message);
        if (afterEach)
            afterEach();
    }

    // `state` belongs to the connection that was polled. If a callback has called `create` since,
    // `_connected` is false and the new attempt is left alone.
    if (!_frames.ok()) {
        logLine("Closed the connection: the server sent ", _frames.error());
        close();
    } else if (_connected && state == Transport::State::closed) {
        logLine("The connection to the server was lost");
        close();
    }
}

void MessageManager::enterFrame()
{
    if (_tickFunc)
        _tickFunc(getTime());
}

void MessageManager::dispatch(MessageIn& message)
{
    const auto found = _handlers.find(message.getCode());
    if (found == _handlers.end()) {
        logLine("Skipped message ", message.getCode(), ": unknown code");
        return;
    }
    const auto handler = found->second;
    (*handler)(message);
    if (!message.ok())
        logLine("Malformed message ", message.getCode(), ": ", message.error());
}

} // namespace nuvo
