/*
 * Turns a request object into a call of processRequest. send encodes the body, picks the address
 * and wraps the failure callback, so that a failed reply or a time-out reaches the caller as a
 * CloudError.
 */
#include "data/cloud/CloudRequestBase.h"

#include "data/cloud/MDebug.h"
#include "data/json/GenericsJSONParser.h"
#include "foundation/G.h"

namespace data {

namespace {

CloudError errorFrom(const platform::HttpReply* reply)
{
    CloudError error;
    if (reply) {
        MDebug::LogRed("[Cloud] Error: " + reply->error + " Response: " + reply->BodyExcerpt());
        error.parseResponse(*reply);
    } else {
        MDebug::LogRed("[Cloud] Request timed out.");
        // "{}" decodes to an object without members, so the message comes from the last argument.
        error.parseResponse("Request timed out.", "444", "{}", "Request timed out.");
    }
    return error;
}

} // namespace

std::string CloudRequestBase::requestJson() const
{
    // `value()` throws std::bad_optional_access if the body holds an infinite or NaN number.
    return GenericsJSONParser::JsonEncode(requestBody()).value();
}

void CloudRequestBase::send(CloudController::SuccessHandler onReply,
                            engine::Callback<const CloudError&> onFailure) const
{
    CloudController* controller = _controller.Get();
    if (!controller) {
        MDebug::LogRed("Request did not have a controller. "
                       "Please use CloudController.getRequest<T>() to construct your CloudRequests");
        controller = &G::CloudController();
    }
    // The text is encoded now and owned by the lambda, as the request object may be gone when the
    // controller asks for the body.
    const auto payload = [json = requestJson()] {
        MDebug::Log("---Body: " + json);
        return json;
    };
    const auto onError = [onFailure](const platform::HttpReply* reply) { onFailure(errorFrom(reply)); };
    const std::string url = _useCustomURI ? uri() : controller->baseURL + uri();
    controller->processRequest(url, payload, _requestHeaders, std::move(onReply), onError, requestType());
}

} // namespace data
