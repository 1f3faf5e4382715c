#pragma once

#include "engine/core/Event.h"
#include "platform/HttpRequest.h"
#include "services/sdk/backend/RegistrationOptions.h"

namespace services::sdk {

class IMainAppService;

/// Registers the device with the backend, which answers with a user id. A request that fails on the way is retried
/// while the device is online; a refusal, or a reply that makes no sense, is not.
class OrvaneGameService {
public:
    enum class ErrorCode {
        BodyEmpty = 1,
        PlatformNotSupport = 2,
        iOSMissingIDFAorIDFV = 3,
        AndroidMissingAID = 4,
        EmailInvalid = 5,
        MissingAnalyticsId = 6,
        ParseJsonException = 50,
        NoInternet = 51,
        RequestTimeOut = 52,
        NetworkError = 53,
        HttpError = 54,
        UnknownError = 99,
        MissingSomeFields = 9999,
    };

    static constexpr const char* kOGSLastSuccessTime = "OGSLastSuccessTime";
    static constexpr const char* kOGSUserId = "OGSUserId";
    /// In game time.
    static constexpr float TimeoutSeconds = 30.0f;
    static constexpr float RetryDelaySeconds = 3.0f;

    OrvaneGameService(RegistrationOptions options, IMainAppService& appService);

    /// Does nothing while a registration runs, and only raises `OnRegisterIgnoreByCache` after a recent success.
    void RegisterUser();

    engine::Event<const std::string& /*userId*/> OnRegisterSuccessEvent;
    engine::Event<const std::string& /*userId*/> OnRegisterIgnoreByCache;
    engine::Event<ErrorCode, const std::string& /*message*/> OnRegisterFailedEvent;

private:
    platform::HttpRequest::Options makeRequest() const;
    engine::Task<> sendRegistration();
    void onReply(const std::string& body);
    void onTransportFailure(ErrorCode code, const std::string& message);

    RegistrationOptions _options;
    int _currentRetryCount = 0;
    engine::TaskHandle _registration;
    IMainAppService& _appService;
};

} // namespace services::sdk
