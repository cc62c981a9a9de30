/*
 * Runs a server realm and a client in one process, joined by a transport that calls straight into
 * the server. What the client writes reaches the connection at once, while replies wait for the
 * next poll, which first steps the realm. Both go through `runServer`, which times and flags the
 * server's share.
 */
#include "support/TestWorld.h"

#include "core/GlobalManager.h"
#include "scene/core/SceneModule.h"
#include "ui/ContainerManager.h"

#include <cstdlib>
#include <ctime>

namespace nuvo {

namespace {

TestSetup over(Transport& transport, TestSetup setup)
{
    setup.transport = &transport;
    return setup;
}

} // namespace

double threadSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

template <class Work>
void RealmTransport::runServer(Work work)
{
    const double start = threadSeconds();
    isServerRunning = true;
    work();
    isServerRunning = false;
    serverSeconds += threadSeconds() - start;
}

void RealmTransport::connect(const std::string&, std::uint16_t)
{
    // Dropping the old connection first means that an unreachable server leaves none behind, so
    // the next poll answers closed.
    close();
    if (reachable)
        connection.emplace(*realm);
}

void RealmTransport::write(std::span<const std::uint8_t> bytes)
{
    runServer([&] {
        if (recording) {
            _recorded.feed(bytes);
            while (auto request = _recorded.next())
                requests.push_back(std::move(*request));
        }
        if (connection && !connection->receive(bytes))
            close();
    });
}

Transport::State RealmTransport::poll(Bytes& received)
{
    runServer([&] {
        // Leaves only the lambda: a paused connection still polls as open.
        if (paused)
            return;
        realm->step();
        const Bytes replies = connection ? connection->takeReplies() : Bytes();
        received.insert(received.end(), replies.begin(), replies.end());
    });
    return connection ? State::open : State::closed;
}

std::vector<MessageIn> RealmTransport::requestsOf(MessageType code) const
{
    std::vector<MessageIn> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [code](const MessageIn& in) { return in.getCode() == code; });
    return found;
}

TestWorld::TestWorld(const sandbox::RealmOptions& options, TestSetup setup)
    : client(over(wire, setup))
{
    // The realm shares the client's clock, so it is opened here, once `client` is built. `over`
    // took a copy of the setup, whose resources are therefore still in place.
    _realm = sandbox::Realm::open(setup.resources, client.clock, options);
    // The log has said why, and no test can go on without it.
    if (!_realm)
        std::abort();
    wire.realm = _realm.get();
}

bool TestWorld::arrive()
{
    return runUntil([this] {
        // The connection is tested first because `hero()` dereferences it.
        return wire.connection && !hero().known.empty() && scene().sceneInfo->getSelfPlayer()
               && !globalManager.containerManager->isSourceLoadPanelShown();
    });
}

SceneModule& TestWorld::scene()
{
    return *globalManager.moduleManager->getModule<SceneModule>();
}

bool TestWorld::travel(int mapId, std::optional<Point> point)
{
    _realm->travel(hero(), mapId, point);
    return arrive();
}

} // namespace nuvo
