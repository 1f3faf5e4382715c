#pragma once

#include "data/cloud/CloudUnauthenticatedRequest.h"

namespace data {

/// Posts what the player wrote in the feedback dialog to the setting "feedback_url".
class CloudFeedbackRequest final : public CloudUnauthenticatedRequest<CloudResponse> {
public:
    /// In place of `Device` and `DeviceVersion`, the server gets the device's model and the game's version.
    struct FeedbackInfo {
        std::string Email;
        int Rating = 0;
        std::string Feedback;
        std::string OS;
        std::string OSVersion;
        std::string Device;
        std::string DeviceVersion;
        std::string TimeStamp;
        std::string Country;
        std::string PackageName;
        std::string ProjectName;
        std::string ProjectCode;
    };

    CloudFeedbackRequest() : CloudUnauthenticatedRequest(true) {}

    FeedbackInfo data;

private:
    std::string uri() const override;
    CloudController::RequestType requestType() const override
    {
        return CloudController::RequestType::SendAuthenticated;
    }
    JsonValue::Map requestBody() const override;
};

} // namespace data
