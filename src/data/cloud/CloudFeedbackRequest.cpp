/*
 * Supplies the address and the JSON members of the feedback post, which the base class encodes and
 * sends.
 */
#include "data/cloud/CloudFeedbackRequest.h"

#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Settings.h"

namespace data {

std::string CloudFeedbackRequest::uri() const
{
    return platform::Settings::Text("feedback_url");
}

JsonValue::Map CloudFeedbackRequest::requestBody() const
{
    // The body is encoded during sendRequest, so `data` must be filled in before that call; later
    // changes do not reach the server.
    return {
        {"email", data.Email},
        {"rating", data.Rating},
        {"feedback", data.Feedback},
        {"os", data.OS},
        {"osVersion", data.OSVersion},
        {"device", platform::Device::Model()},
        {"version", std::string(platform::Application::Version())},
        {"timestamp", data.TimeStamp},
        {"country", data.Country},
        {"packageName", data.PackageName},
        {"projectName", data.ProjectName},
        {"projectCode", data.ProjectCode},
    };
}

} // namespace data
