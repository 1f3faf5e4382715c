#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "platform/HttpRequest.h"

#include <deque>

namespace data {

/// Queues the game's HTTP requests, sends them and hands each reply to its request's callbacks. Nothing is retried.
class CloudController final : public engine::Component {
public:
    /// A `Send` request takes the priority queue, which ignores the budget.
    enum class RequestType { QueueAuthenticated = 10, QueueAnonymous = 20, SendAnonymous = 30, SendAuthenticated = 40 };

    using Payload = std::function<std::string()>;
    using SuccessHandler = engine::Callback<const platform::HttpReply&>;
    /// The reply is null after a time-out.
    using FailureHandler = engine::Callback<const platform::HttpReply*>;

    static constexpr float CloudTimeOut = 60.0f;

    /// Makes the controller on an object that is kept across scene loads.
    static CloudController& CreateIns();

    /// The prefix of requests that give only a path.
    std::string baseURL;

    template <class T>
    T getRequest()
    {
        T request;
        request.setController(*this);
        return request;
    }

    /// A request whose address has not been set fails at once, and nothing is sent.
    void processRequest(std::string url, Payload payload, platform::HttpHeaders headers, SuccessHandler onSuccess,
                        FailureHandler onFailure, RequestType requestType);
    bool isActive() const { return _activeRequests > 0; }
    void startProcessingQueue();
    void finishProcessingQueue() { _itemsToProcess = 0; }
    void AccessTokenRefresh();

private:
    struct CloudRequest {
        std::string url;
        Payload payload;
        platform::HttpHeaders headers;
        SuccessHandler onSuccess;
        FailureHandler onFailure;
    };

    void processQueue();
    void sendFirst(std::deque<CloudRequest>& queue, std::string_view queueName);
    engine::Task<> waitForResponse(CloudRequest request);

    int _activeRequests = 0;
    /// How many more requests of the regular queue may be sent.
    int _itemsToProcess = 0;
    std::deque<CloudRequest> _requestQueue;
    std::deque<CloudRequest> _priorityQueue;
};

} // namespace data
