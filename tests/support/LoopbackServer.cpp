/*
 * Runs an HTTP server on a thread of its own and answers from a table keyed by path. The test's
 * thread fills the table and reads the recorded requests while handlers use both, so one mutex
 * guards them. Shutdown has to wake stalled handlers before it stops the server and joins the
 * thread.
 */
#include "support/LoopbackServer.h"

#include <condition_variable>
#include <cstdlib>
#include <fmt/core.h>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace {
constexpr const char* Host = "127.0.0.1";
constexpr int NoAnswer = 0;
} // namespace

struct LoopbackServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        requests.push_back(
            {request.method, request.path, request.body, {request.headers.begin(), request.headers.end()}});
        // A path without a prepared answer gets an empty 404. The pair is copied out, so it does
        // not depend on the table afterwards.
        const auto [status, body] = answers.try_emplace(request.path, 404, "").first->second;
        if (status == NoAnswer) {
            // Waiting releases the mutex, so one stalled path holds up neither other requests nor
            // the test.
            closed.wait(lock, [this] { return closing; });
        } else if (status / 100 == 3) {
            response.set_redirect(body, status);
        } else {
            response.status = status;
            response.set_content(body, "application/octet-stream");
        }
    }

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, std::pair<int, std::string>> answers;
    std::vector<Request> requests;
    httplib::Server server;
    int port = 0;
    std::thread listener;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>())
{
    // A proxy of the machine's would not find this server.
    ::setenv("no_proxy", Host, 1);
    const auto serve = [this](const auto& request, auto& response) { _state->Serve(request, response); };
    _state->server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve));
    // The system picks a free port, which must be known before Answer can build addresses.
    _state->port = _state->server.bind_to_any_port(Host);
    if (_state->port < 0) {
        throw std::runtime_error("Cannot listen on the loopback interface");
    }
    _state->listener = std::thread([this] { _state->server.listen_after_bind(); });
    // Holds the constructor until the server runs, so that neither a request nor the destructor's
    // stop can come too early.
    while (!_state->server.is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer()
{
    {
        // Set under the mutex, or a handler between its check and its wait could miss the wake-up
        // and block the join for good.
        const std::lock_guard lock(_state->mutex);
        _state->closing = true;
    }
    _state->closed.notify_all();
    _state->server.stop();
    _state->listener.join();
}

std::string LoopbackServer::Answer(const std::string& path, int status, std::string body)
{
    const std::lock_guard lock(_state->mutex);
    // A second answer for the same path replaces the first.
    _state->answers[path] = {status, std::move(body)};
    return fmt::format("http://{}:{}{}", Host, _state->port, path);
}

std::string LoopbackServer::Stall(const std::string& path)
{
    return Answer(path, NoAnswer, "");
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const
{
    const std::lock_guard lock(_state->mutex);
    return _state->requests;
}
