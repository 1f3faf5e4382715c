/*
 * Registers the user with the backend and reports the outcome through events. `RegisterUser`
 * answers from the stored id while the last success is recent enough; otherwise it starts
 * `sendRegistration`, which waits for the reply or the deadline. From there `onReply` handles an
 * answer and `onTransportFailure` a failed exchange, which may schedule another `RegisterUser`.
 * The retry count lives across these calls until a success clears it.
 */
#include "services/sdk/backend/OrvaneGameService.h"

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/utils/StringHelper.h"
#include "platform/Base64.h"
#include "platform/Device.h"
#include "platform/HttpRequest.h"
#include "platform/IHandset.h"
#include "platform/Masked.h"
#include "platform/Preferences.h"
#include "services/sdk/IMainAppService.h"

#include <filesystem>

namespace services::sdk {

using engine::Json;
using engine::Log;
using platform::Preferences;

namespace {

constexpr int PlatformCode = 2;
/// An unreadable reply goes to the log whole.
constexpr std::size_t LargestReply = 64 * 1024;

/// What the backend names a user with: one short line, kept in the preferences.
bool isUserId(std::string_view id)
{
    constexpr std::size_t LongestId = 128;
    return !id.empty() && id.size() <= LongestId && platform::IsPrintableLine(id);
}

/// The backend's answer: a user id, or the reason for a refusal.
struct OGSResponse {
    /// Nothing for an empty reply. Throws a `JsonError` for one that cannot be read.
    static std::optional<OGSResponse> Parse(const std::string& body)
    {
        // A reply of nothing but white space is treated like a JSON null, before the parser could
        // complain about it.
        const Json reply = foundation::StringHelper::Trim(body).empty() ? Json() : Json::Parse(body, "reply");
        if (reply.IsNull()) {
            return std::nullopt;
        }
        if (const Json* success = reply.Find("success"); success && success->AsBool()) {
            const Json& id = reply.At("result").At("orvane_id");
            // The id is checked before it is accepted, because it will be stored and handed to
            // listeners. A bad one is treated like an unreadable reply.
            if (!isUserId(id.AsString())) {
                id.Fail("expected a user id");
            }
            return OGSResponse{.success = true, .userId = id.AsString()};
        }
        const Json& error = reply.At("err");
        const Json* code = error.Find("err_code");
        const Json* message = error.Find("message");
        // Code and message are both optional. An error with only the code 7 gives 7 and an empty
        // text, which the failure event reports as "7_".
        return OGSResponse{.errorCode = code ? code->AsInt() : 0,
                           .message = message && !message->IsNull() ? message->AsString() : ""};
    }

    bool success = false;
    std::string userId;
    int errorCode = 0;
    std::string message;
};

/// From UTF-8. A character beyond ISO-8859-1 becomes '?'.
std::string toLatin1(std::string_view text)
{
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            // The lead bytes C2 and C3 cover exactly U+0080 to U+00FF. For "é", the bytes C3 A9,
            // the shift and the mask give 0x30E9, and the cast keeps E9. The second byte is not
            // skipped, but the next turn of the loop matches no branch for it and adds nothing.
            bytes += text[at];
        } else if ((lead == 0xC2 || lead == 0xC3) && at + 1 < text.size()) {
            // Any other lead byte gives one '?' for the whole character, since its continuation
            // bytes add nothing: the three bytes of "€" become a single '?'.
            bytes += static_cast<char>((lead << 6) | (text[at + 1] & 0x3F));
        } else if (lead >= 0xC0) {
            bytes += '?';
        }
    }
    return bytes;
}

// The last success is stored in this same form, so `RegisterUser` can subtract one from the other
// directly.
float unixNow()
{
    return static_cast<float>(engine::DateTime::UnixNow());
}

} // namespace

OrvaneGameService::OrvaneGameService(RegistrationOptions options, IMainAppService& appService)
    : _options(std::move(options)), _appService(appService)
{
}

void OrvaneGameService::RegisterUser()
{
    // One registration at a time; a call during a running one is dropped, and its caller hears of
    // the outcome through the events.
    if (_registration.IsRunning()) {
        return;
    }
    // With a `TimeToNextRegister` of 3600, a success ten minutes ago gives 600 < 3600, so the
    // stored id is announced and no request is made. This is tested before the connection, so it
    // works offline too.
    if (unixNow() - Preferences::GetFloat(kOGSLastSuccessTime) < static_cast<float>(_options.TimeToNextRegister)) {
        OnRegisterIgnoreByCache.Raise(Preferences::GetString(kOGSUserId));
    } else if (platform::Device::IsOnline()) {
        Log::Info("[OGS] Registering user ...");
        _registration = _appService.StartRoutine(sendRegistration());
    } else {
        Log::Info("[OGS] No internet!");
        OnRegisterFailedEvent.Raise(ErrorCode::NoInternet, "NoInternet");
    }
}

platform::HttpRequest::Options OrvaneGameService::makeRequest() const
{
    const platform::AdvertisingInfo advertising = platform::IHandset::Instance().Advertising();
    const Json body = Json::Object{
        {"m_platform", PlatformCode},
        {"email", ""},
        {"social_id", ""},
        {"phone_number", ""},
        {"project_id", _options.AnalyticsProjectId},
        {"ios_idfa", ""},
        {"ios_idfv", ""},
        {"android_advertising_id", advertising.Error.empty() ? advertising.Id : ""},
    };
    // Basic authentication joins name and password with a colon and encodes them in Base64. The
    // reader splits at the first colon, so the user name must not contain one.
    const std::string login = platform::Base64::Encode(toLatin1(_options.OGSUsername + ":" + _options.OGSPassword));
    // The path operator puts in a slash where it is missing: "root" and "users" give "root/users".
    // `OGSUsersAPI` must not begin with a slash, or it would replace the root instead of extending
    // it.
    return {.url = (std::filesystem::path(_options.OGSRootAPI) / _options.OGSUsersAPI).string(),
            .body = body.Dump(),
            .headers = {{"Content-Type", "application/json"}, {"AUTHORIZATION", "Basic " + login}},
            // The time-out is kept here, in game time.
            .timeoutSeconds = std::numeric_limits<float>::infinity(),
            .largestReply = LargestReply};
}

engine::Task<> OrvaneGameService::sendRegistration()
{
    // The request ends with this routine, so one that has timed out is aborted before its retry.
    const platform::HttpRequest request(makeRequest());
    const double deadline = engine::Time::Precise(engine::Clock::Game) + TimeoutSeconds;
    // Ends on whichever comes first, the reply or the deadline. The lambda may refer to the locals
    // because they live in the routine for as long as it waits.
    co_await engine::Until([&] { return request.IsDone() || engine::Time::Precise(engine::Clock::Game) >= deadline; });

    const platform::HttpReply& reply = request.Reply();
    // Whether the request is done has to be asked first, as the fields of the reply mean nothing
    // until then. A reply that arrives just at the deadline still counts.
    if (!request.IsDone()) {
        Log::Warning("[OGS] Register user has been timeout!");
        onTransportFailure(ErrorCode::RequestTimeOut, "RequestTimeOut");
    } else if (reply.isNetworkError) {
        onTransportFailure(ErrorCode::NetworkError, "NetworkError_" + reply.error);
    } else if (reply.IsHttpError()) {
        onTransportFailure(ErrorCode::HttpError, "HttpError_" + reply.error);
    } else {
        onReply(reply.body);
    }
}

void OrvaneGameService::onReply(const std::string& body)
{
    std::optional<OGSResponse> response;
    try {
        // If parsing throws, the response stays empty and the check below ends the method, so a
        // failure is not also taken for a refusal.
        response = OGSResponse::Parse(body);
    } catch (const engine::JsonError& error) {
        Log::Warning("[OGS] JSON exception: {}", error.what());
        Log::Error("[OGS] OGS Parse Json Error: {}", body);
        OnRegisterFailedEvent.Raise(ErrorCode::ParseJsonException, "ParseJsonException");
    }
    if (!response) {
        return;
    }
    // A refusal is an answer from the backend, so it is reported at once and not retried. Retries
    // are for failed exchanges.
    if (!response->success) {
        Log::Info("[OGS] Failed with error: {}({})!", response->message, response->errorCode);
        OnRegisterFailedEvent.Raise(ErrorCode::MissingSomeFields,
                                    fmt::format("{}_{}", response->errorCode, response->message));
        return;
    }
    Log::Info("[OGS] Success with orvane id: {}", platform::Masked(response->userId));
    // Gives the next registration its full number of retries again.
    _currentRetryCount = 0;
    // Time and id are stored before the event is raised. `RegisterUser` relies on both: the time
    // tells whether the id may be reused.
    Preferences::SetFloat(kOGSLastSuccessTime, unixNow());
    Preferences::SetString(kOGSUserId, response->userId);
    Preferences::Save();
    OnRegisterSuccessEvent.Raise(response->userId);
}

void OrvaneGameService::onTransportFailure(ErrorCode code, const std::string& message)
{
    if (!platform::Device::IsOnline()) {
        // Without a connection a retry would be pointless, so the failure is reported and the
        // count stays as it is.
        OnRegisterFailedEvent.Raise(code, message);
    } else if (_currentRetryCount >= _options.MaxRetryCount) {
        Log::Warning("[OGS] No more chances to retry!");
    } else {
        ++_currentRetryCount;
        // This runs inside the registration routine, so an immediate `RegisterUser` would find it
        // still running and return. After the delay the call goes through all its checks again,
        // including the one for a connection. The lambda holds `this`, so the service must outlive
        // the delay.
        _appService.StartRoutine(engine::After(RetryDelaySeconds, [this] { RegisterUser(); }));
    }
}

} // namespace services::sdk
