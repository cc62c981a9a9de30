/*
 * Carries a byte stream over TCP without blocking its caller. Each `poll` of the transport first
 * runs the handlers that are due on the `io_context`, then lets the present connection send and
 * receive. The look-up and the connect are asynchronous and lead through `resolved` and
 * `connected` to the open state, while reads and writes are direct calls on a non-blocking socket.
 * A closed connection never opens again; a new one takes its place. Nothing moves on without
 * `poll`, not even the time-out.
 */
#include "native/Transport.h"

#include "base/Log.h"

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include <array>
#include <chrono>

namespace nuvo {

namespace {

using asio::ip::tcp;
using Time = std::chrono::steady_clock;

constexpr std::chrono::seconds CONNECT_TIMEOUT{10};
/// Bounds what a flooding peer can make one frame do.
constexpr std::size_t MAX_BYTES_PER_POLL = 256 * 1024;
/// A peer that has left this much unread is given up.
constexpr std::size_t MAX_UNSENT_BYTES = 16 * 1024 * 1024;

/// One connection, from the look-up of its host on. Its handlers share it, so it can be dropped at any time.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    using State = Transport::State;

    explicit Connection(asio::io_context& io)
        : _resolver(io)
        , _socket(io)
    {
    }

    void connect(const std::string& host, std::uint16_t port)
    {
        _name = concat(host, ':', port);
        // The handler holds a shared pointer, so the connection outlives its removal from the
        // transport until the handler has run or been destroyed.
        _resolver.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                                [self = shared_from_this()](asio::error_code error, const auto& endpoints) {
                                    self->resolved(error, endpoints);
                                });
    }

    void close()
    {
        // Handlers that are still to come find this state and stop in `goOn`, without logging the
        // cancellation as a failure.
        _state = State::closed;
        _resolver.cancel();
        asio::error_code ignored;
        _socket.close(ignored);
    }

    void write(std::span<const std::uint8_t> bytes)
    {
        if (_state == State::closed)
            return;
        // Bytes written while connecting wait here too, since `flush` sends only on an open
        // connection.
        _unsent.insert(_unsent.end(), bytes.begin(), bytes.end());
        flush();
        // Measured after `flush`, so what the socket takes at once does not count. Exactly 16 MiB
        // left over is still accepted.
        if (_unsent.size() > MAX_UNSENT_BYTES) {
            logLine("Closed the connection: ", _name, " does not read what it is sent");
            close();
        }
    }

    State poll(Bytes& received)
    {
        // The deadline is set at construction and so covers the look-up and the connect together.
        if (_state == State::connecting && Time::now() > _deadline)
            goOn(asio::error::timed_out);
        flush();

        std::array<std::uint8_t, 16 * 1024> chunk;
        asio::error_code error;
        // With full chunks of 16 KiB the loop ends after 16 reads. The limit is tested before a
        // read, so after short reads the total can pass it by less than one chunk.
        for (std::size_t total = 0; _state == State::open && !error && total < MAX_BYTES_PER_POLL;) {
            const std::size_t count = _socket.read_some(asio::buffer(chunk), error);
            received.insert(received.end(), chunk.begin(), chunk.begin() + count);
            total += count;
        }
        // `would_block` only means that nothing more has arrived. Any other error, the peer's
        // orderly end included, closes, and the bytes already appended stay in `received`.
        if (error && error != asio::error::would_block)
            close();
        return _state;
    }

private:
    void resolved(asio::error_code error, const tcp::resolver::results_type& endpoints)
    {
        if (goOn(error)) {
            asio::async_connect(_socket, endpoints, [self = shared_from_this()](asio::error_code result, const auto&) {
                self->connected(result);
            });
        }
    }

    void connected(asio::error_code error)
    {
        // Must come before the open state, because `read_some` and `write_some` would otherwise
        // block the caller. The first error is kept and handed to `goOn`.
        if (!error)
            _socket.non_blocking(true, error);
        if (!error)
            _socket.set_option(tcp::no_delay(true), error);
        if (goOn(error))
            _state = State::open;
    }

    // Tells whether connecting may continue. It is false after an error, and also if `close` came
    // before the handler.
    bool goOn(asio::error_code error)
    {
        if (error && _state == State::connecting) {
            logLine("Cannot connect to ", _name, ": ", error.message());
            close();
        }
        return _state == State::connecting;
    }

    /// A broken connection is left for the next read to find, after what the peer still sent.
    void flush()
    {
        if (_state != State::open || _unsent.empty())
            return;
        asio::error_code ignored;
        // The socket may take only a part. The rest stays at the front and goes out first next
        // time, which keeps the order.
        const std::size_t count = _socket.write_some(asio::buffer(_unsent), ignored);
        _unsent.erase(_unsent.begin(), _unsent.begin() + static_cast<std::ptrdiff_t>(count));
    }

    tcp::resolver _resolver;
    tcp::socket _socket;
    std::string _name;
    State _state = State::connecting;
    Time::time_point _deadline = Time::now() + CONNECT_TIMEOUT;
    Bytes _unsent;
};

class TcpTransport final : public Transport {
public:
    void connect(const std::string& host, std::uint16_t port) override
    {
        close();
        _connection = std::make_shared<Connection>(_io);
        _connection->connect(host, port);
    }

    void close() override
    {
        if (_connection)
            _connection->close();
        _connection.reset();
    }

    void write(std::span<const std::uint8_t> bytes) override
    {
        if (_connection)
            _connection->write(bytes);
    }

    State poll(Bytes& received) override
    {
        // An `io_context` that has run out of work counts as stopped, and `poll` would then run no
        // handlers until it is restarted.
        _io.restart();
        _io.poll();
        return _connection ? _connection->poll(received) : State::closed;
    }

private:
    // Declared before the connection so that it is destroyed after it: the socket and the resolver
    // refer to it.
    asio::io_context _io;
    std::shared_ptr<Connection> _connection;
};

} // namespace

std::unique_ptr<Transport> makeTcpTransport()
{
    return std::make_unique<TcpTransport>();
}

} // namespace nuvo
