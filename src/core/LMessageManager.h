// The game's side of the socket: requests go out and reply handlers are registered here.
#pragma once

#include "native/MessageManager.h"

namespace nuvo {

class LMessageManager {
public:
    explicit LMessageManager(MessageManager& socket)
        : _socket(socket)
    {
    }

    void create(const std::string& ip, std::uint16_t port, ConnectCallback callback)
    {
        _socket.create(ip, port, std::move(callback));
    }
    void close() { _socket.close(); }
    bool isConnect() const { return _socket.isConnect(); }

    MessageOut getMessageOut(MessageType code) const { return MessageManager::getMessageOut(code); }
    void send(const MessageOut& message) { _socket.send(message); }
    /// A request without fields.
    void send(MessageType code) { send(getMessageOut(code)); }

    /// The handler is kept, so it holds its target weakly: `addSocketHandler(code, bindWeak(this, &T::handler))`.
    void addSocketHandler(MessageType code, SocketHandler handler)
    {
        _socket.addSocketHandler(code, std::move(handler));
    }

    /// The native clock, in milliseconds.
    double getTime() const { return _socket.getTime(); }
    void setTickFunc(MessageManager::TickFunc function, double timeLimit)
    {
        _socket.setTickFunc(std::move(function), timeLimit);
    }

private:
    MessageManager& _socket;
};

} // namespace nuvo
