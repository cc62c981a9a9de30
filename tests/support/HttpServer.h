// A real HTTP server on the loopback interface, whose answers can go wrong on purpose.
#pragma once

#include "support/Loopback.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace nuvo {

struct HttpAnswer {
    enum class Fault {
        none,
        cut,   ///< The connection closes after half of the body.
        stall, ///< Half of the body, then silence until the client goes.
    };

    std::string body;
    Fault fault = Fault::none;
    int status = 200;
};

/// It serves one request at a time.
class HttpServer {
public:
    struct Request {
        /// The path with its query.
        std::string target;
        std::chrono::steady_clock::time_point time;
    };

    HttpServer();
    ~HttpServer();

    std::string url(std::string_view path = {}) const;

    /// The answers to a path, in turn; the last one is repeated. Any other path is answered with 404.
    void serve(const std::string& path, std::vector<HttpAnswer> answers);
    void serveText(const std::string& path, std::string body) { serve(path, {{std::move(body)}}); }

    /// What was asked for since the last call, in order: paths with their queries, or without.
    std::vector<Request> takeRequests();
    std::vector<std::string> takeTargets();
    std::vector<std::string> takePaths();
    bool isStalling() const { return _stalling; }

private:
    void answer(const LoopbackSocket& client);
    HttpAnswer takeAnswer(const std::string& target);

    LoopbackSocket _listener = LoopbackSocket::listen();
    std::mutex _mutex;
    std::map<std::string, std::vector<HttpAnswer>> _answers;
    std::vector<Request> _requests;
    std::atomic<bool> _stalling = false;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace nuvo
