// The real client against the sandbox's server, both in this process and on one manual clock.
#pragma once

#include "sandbox/server/Connection.h"
#include "support/TestClient.h"

namespace nuvo {

class SceneModule;

/// The processor time that the calling thread has had.
double threadSeconds();

/// The wire between the two. The server runs whenever the client polls it, which is once in a frame.
class RealmTransport final : public Transport {
public:
    void connect(const std::string& host, std::uint16_t port) override;
    void close() override { connection.reset(); }
    void write(std::span<const std::uint8_t> bytes) override;
    State poll(Bytes& received) override;

    /// The recorded requests of one code, each ready to be read.
    std::vector<MessageIn> requestsOf(MessageType code) const;

    sandbox::Realm* realm = nullptr;
    /// Empty while the client is not connected.
    std::optional<sandbox::Connection> connection;
    /// Whether the next attempts to connect succeed.
    bool reachable = true;

    /// While set, `requests` keeps all that the client sends.
    bool recording = false;
    std::vector<MessageIn> requests;

    /// While set, the server stands still and sends nothing.
    bool paused = false;
    /// The processor time that the server has taken, to be subtracted from that of the frames.
    double serverSeconds = 0;
    /// True while the server runs, so that a count of allocations can leave it out.
    bool isServerRunning = false;

private:
    template <class Work>
    void runServer(Work work);

    FrameReader _recorded;
};

/// One at a time, like its client.
class TestWorld {
public:
    explicit TestWorld(const sandbox::RealmOptions& options = {}, TestSetup setup = {});

    /// Runs frames until the hero stands on a map and the veil has lifted, and answers whether it came to that. For the
    /// start, and for any later map entry once it has been asked for.
    bool arrive();
    /// Has the server move the hero, and arrives.
    bool travel(int mapId, std::optional<Point> point = {});
    /// Cuts the connection. The server forgets the hero.
    void dropConnection() { wire.close(); }

    void frames(int count = 1) { client.frames(count); }
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 600)
    {
        return client.runUntil(condition, maxFrames);
    }

    /// The client's, once it has signed in.
    static SceneModule& scene();
    sandbox::Realm& realm() { return *_realm; }
    /// The server's record of the client's hero. Only while it is connected.
    sandbox::Hero& hero() { return wire.connection->hero; }

private:
    // The client ends first, then its connection, then the realm.
    std::unique_ptr<sandbox::Realm> _realm;

public:
    RealmTransport wire;
    TestClient client;
};

} // namespace nuvo
