/*
 * Moves submitted requests from two queues into coroutines that wait for the replies.
 * processRequest files a request by its type and calls processQueue, which empties the priority
 * queue and then takes from the regular one while the budget `_itemsToProcess` lasts. sendFirst
 * starts waitForResponse, which polls the transfer and ends in one of the two callbacks. A
 * callback may submit again before sendFirst returns, so queue and budget are updated before the
 * routine starts.
 */
#include "data/cloud/CloudController.h"

#include "data/cloud/MDebug.h"
#include "engine/scene/Object.h"

#include <fmt/core.h>

namespace data {

namespace {
constexpr int QueueBudget = 4;
constexpr float PollSeconds = 0.2f;
} // namespace

CloudController& CloudController::CreateIns()
{
    engine::Object& object = engine::Object::Create("CloudController");
    object.KeepAcrossLoads();
    return object.Add<CloudController>();
}

void CloudController::processRequest(std::string url, Payload payload, platform::HttpHeaders headers,
                                     SuccessHandler onSuccess, FailureHandler onFailure, RequestType requestType)
{
    if (url.empty()) {
        // The reply is a local, so the handler must not keep the pointer after it returns.
        const platform::HttpReply unsent{.error = "No address is set.", .isNetworkError = true};
        onFailure(&unsent);
        return;
    }

    // Pays for the one that sendFirst takes off: a budget of 0 goes to 1 here and is back at 0
    // once a request is sent.
    ++_itemsToProcess;
    CloudRequest request{std::move(url), std::move(payload), std::move(headers), onSuccess, onFailure};
    switch (requestType) {
    case RequestType::QueueAuthenticated:
    case RequestType::QueueAnonymous:
        _requestQueue.push_back(std::move(request));
        break;
    case RequestType::SendAnonymous:
    case RequestType::SendAuthenticated:
        _priorityQueue.push_back(std::move(request));
        break;
    }
    processQueue();
}

void CloudController::startProcessingQueue()
{
    _itemsToProcess = QueueBudget;
    processQueue();
}

void CloudController::AccessTokenRefresh()
{
    MDebug::LogYellow("[Cloud] Refreshing access token");
}

void CloudController::processQueue()
{
    while (!_priorityQueue.empty()) {
        sendFirst(_priorityQueue, "priority");
    }
    while (_itemsToProcess > 0 && !_requestQueue.empty()) {
        sendFirst(_requestQueue, "regular");
    }
}

void CloudController::sendFirst(std::deque<CloudRequest>& queue, std::string_view queueName)
{
    MDebug::Log(fmt::format("[Cloud] Processing {} queue [1 / {}] itemsToProcess: {}", queueName, queue.size(),
                            _itemsToProcess));
    // Off the queue first: a request that fails at once may submit another from its callback.
    CloudRequest request = std::move(queue.front());
    queue.pop_front();
    --_itemsToProcess;
    StartRoutine(waitForResponse(std::move(request)));
}

// Takes the request by value, as the coroutine must own the callbacks after sendFirst has
// returned.
engine::Task<> CloudController::waitForResponse(CloudRequest request)
{
    const platform::HttpRequest transfer({.url = request.url, .body = request.payload(), .headers = request.headers});
    ++_activeRequests;
    // 60 s in steps of 0.2 s make 300 polls. A transfer that is done at the first look is not
    // waited for.
    int pollsLeft = engine::RoundToInt(CloudTimeOut / PollSeconds);
    for (; pollsLeft > 0 && !transfer.IsDone(); --pollsLeft) {
        co_await engine::RealSeconds(PollSeconds);
    }
    // Lowered before the callbacks run, so that isActive no longer counts this request inside
    // them.
    --_activeRequests;

    const platform::HttpReply& reply = transfer.Reply();
    if (!reply.error.empty()) {
        request.onFailure(&reply);
    } else if (pollsLeft == 0) {
        request.onFailure(nullptr);
    } else {
        MDebug::LogYellow("[Cloud] Response: " + reply.BodyExcerpt());
        request.onSuccess(reply);
    }
}

} // namespace data
