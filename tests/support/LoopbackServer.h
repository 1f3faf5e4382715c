#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

/// An HTTP server on this machine that gives prepared answers and remembers what it was asked.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Prepares the answer to a path and returns its full address. The body of a redirection is where it leads.
    std::string Answer(const std::string& path, int status, std::string body);
    /// The same for a path that is accepted and then never answered.
    std::string Stall(const std::string& path);

    std::vector<Request> Requests() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};
