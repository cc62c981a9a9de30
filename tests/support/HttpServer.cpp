/*
 * Answers HTTP requests from a thread of its own with what a test has laid out, and notes what was
 * asked. The test's thread and the server's share the answers and requests under one mutex, and
 * the two flags as atomics. Each connection is read up to the end of its headers, gets one answer
 * and is closed.
 */
#include "support/HttpServer.h"

#include "base/Text.h"

#include <utility>

namespace nuvo {

namespace {

std::string pathOf(const std::string& target)
{
    // Without a query, find() gives npos and the whole target is kept.
    return target.substr(0, target.find('?'));
}

} // namespace

HttpServer::HttpServer()
    : _thread([this] {
        while (!_stopping) {
            // accept() gives up after a few milliseconds, so the loop soon sees that it should
            // stop.
            if (const auto client = _listener.accept())
                answer(*client);
        }
    })
{
}

HttpServer::~HttpServer()
{
    // The flag must be set before the join, or the thread would never end.
    _stopping = true;
    _thread.join();
}

std::string HttpServer::url(std::string_view path) const
{
    return concat("http://127.0.0.1:", _listener.getPort(), path);
}

void HttpServer::serve(const std::string& path, std::vector<HttpAnswer> answers)
{
    const std::lock_guard lock(_mutex);
    // Replaces whatever was left of earlier answers to this path.
    _answers[path] = std::move(answers);
}

std::vector<HttpServer::Request> HttpServer::takeRequests()
{
    const std::lock_guard lock(_mutex);
    return std::exchange(_requests, {});
}

std::vector<std::string> HttpServer::takeTargets()
{
    std::vector<std::string> targets;
    for (Request& request : takeRequests())
        targets.push_back(std::move(request.target));
    return targets;
}

std::vector<std::string> HttpServer::takePaths()
{
    auto paths = takeTargets();
    for (std::string& path : paths)
        path = pathOf(path);
    return paths;
}

void HttpServer::answer(const LoopbackSocket& client)
{
    std::string request;
    while (!request.ends_with("\r\n\r\n")) {
        const auto more = client.receive();
        // Nothing yet is an empty string and keeps the loop going; only a closed connection ends
        // it.
        if (!more || _stopping)
            return;
        request += *more;
    }

    // The second word of the request line: "/a?x=1" in "GET /a?x=1 HTTP/1.1".
    const HttpAnswer answer = takeAnswer(split(request, " ").at(1));
    const std::size_t size = answer.body.size();
    // The length is that of the whole body even when half is sent: a faulty answer of 10 bytes
    // announces 10 and sends 5, so the client can tell that some are missing.
    client.send(concat("HTTP/1.1 ", answer.status, " -\r\nConnection: close\r\nContent-Length: ", size, "\r\n\r\n",
                       answer.body.substr(0, answer.fault == HttpAnswer::Fault::none ? size : size / 2)));
    _stalling = answer.fault == HttpAnswer::Fault::stall;
    // Holds the connection open until the client closes it or the server stops.
    while (_stalling)
        _stalling = !_stopping && client.receive();
}

HttpAnswer HttpServer::takeAnswer(const std::string& target)
{
    const std::lock_guard lock(_mutex);
    _requests.push_back({target, std::chrono::steady_clock::now()});
    // An unknown path gets an empty list here, which leads to the 404.
    auto& answers = _answers[pathOf(target)];
    if (answers.empty())
        return {.body = "Not found", .status = 404};
    const HttpAnswer answer = answers.front();
    if (answers.size() > 1)
        answers.erase(answers.begin());
    return answer;
}

} // namespace nuvo
