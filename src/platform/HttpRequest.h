#pragma once

#include "engine/core/TaskGroup.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

using HttpHeaders = std::map<std::string, std::string>;

/// Whether a text, such as a name that a reply gives, has no line break nor other control character.
bool IsPrintableLine(std::string_view text);

/// How a request ended.
struct HttpReply {
    /// 0 when the server gave none.
    int status = 0;
    std::string body;
    /// Empty on success; else what went wrong on the way, or the status line of an error page.
    std::string error;
    /// No complete answer came: no connection, a bad certificate, a time-out or a reply that is too large.
    bool isNetworkError = false;

    bool IsHttpError() const { return status >= 400; }
    bool Succeeded() const { return error.empty(); }
    /// The body's start on one line, with its length when it is cut: what a log line may show of a reply.
    std::string BodyExcerpt() const;
};

/// One http or https request, sent when it is made and aborted when it is destroyed. It advances once a frame and never
/// blocks. Certificates are checked.
///
///     const HttpRequest request(options);
///     co_await request.Finished();
class HttpRequest {
public:
    struct Options {
        std::string url;
        /// A body makes it a POST; without one it is a GET.
        std::optional<std::string> body;
        HttpHeaders headers;
        /// In the engine's real time.
        float timeoutSeconds = 120.0f;
        std::size_t largestReply = 4 << 20;
    };

    explicit HttpRequest(const Options& options);
    ~HttpRequest();

    bool IsDone() const { return !_pump.IsRunning(); }
    engine::Wait Finished() const { return _pump.Finished(); }
    /// Complete once the request is done.
    const HttpReply& Reply() const { return _reply; }

private:
    class Transfer;

    engine::Task<> pump(float timeoutSeconds);

    HttpReply _reply;
    std::unique_ptr<Transfer> _transfer;
    engine::TaskGroup _pump;
};

} // namespace platform
