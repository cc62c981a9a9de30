// The native socket object: the connection to the game server, and also the game's frame source and clock.
#pragma once

#include "native/Framing.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace nuvo {

class Clock;
class ResourceFiles;
class Transport;

using SocketHandler = std::function<void(MessageIn&)>;
using ConnectCallback = std::function<void(bool connected)>;

class MessageManager {
public:
    using TickFunc = std::function<void(double time)>;

    MessageManager(Transport& transport, const Clock& clock, ResourceFiles& files);

    /// Connects anew. The callback comes between frames, unless `close` or another `create` comes first.
    void create(const std::string& ip, std::uint16_t port, ConnectCallback callback);
    void close();
    bool isConnect() const { return _connected; }

    static MessageOut getMessageOut(MessageType code) { return MessageOut(code); }
    /// Without a connection the message is dropped.
    void send(const MessageOut& message);
    /// A code has one handler; a second replaces it. If the handler leaves its reader failed, that is logged here.
    void addSocketHandler(MessageType code, SocketHandler handler);

    /// The native clock, in milliseconds.
    double getTime() const;
    /// The limit, in milliseconds, is only kept: nothing ends when it runs out.
    void setTickFunc(TickFunc function, double timeLimit);
    double getTimeLimit() const { return _timeLimit; }

    void setVersion(std::string_view folderName);
    /// Asks the program to end after this frame.
    void gameExit() { _exitRequested = true; }
    bool isExitRequested() const { return _exitRequested; }

    /// Delivers what the connection has brought, and calls `afterEach` after each message. Called between frames.
    void pump(void (*afterEach)() = nullptr);
    /// Calls the tick function.
    void enterFrame();

private:
    void dispatch(MessageIn& message);

    Transport& _transport;
    const Clock& _clock;
    ResourceFiles& _files;

    bool _connected = false;
    bool _connecting = false;
    ConnectCallback _connectCallback;
    FrameReader _frames;
    /// Kept, so that a heartbeat allocates nothing.
    ByteWriter _outgoing;
    Bytes _received;
    /// Shared, so that a handler can be replaced while it runs.
    std::unordered_map<MessageType, std::shared_ptr<SocketHandler>> _handlers;

    TickFunc _tickFunc;
    double _timeLimit = 0;
    bool _exitRequested = false;
};

} // namespace nuvo
